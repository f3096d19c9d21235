// Where the options and high-score files live: Dunkadoo in the user's
// roaming application-data folder. And the one error box.
#include "platform/services.h"
#include "platform/win32/win32_desktop.h"

#include <knownfolders.h>
#include <shlobj.h>

namespace plat {

namespace {

// The game opens files with narrow paths, which Windows reads in the ANSI
// code page; a folder name that code page cannot spell goes by its short name.
std::string NarrowPath(const std::wstring& wide) {
  BOOL lossy = FALSE;
  auto convert = [&lossy](const std::wstring& from) {
    int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, from.c_str(), -1, nullptr, 0, nullptr, &lossy);
    if (size <= 0) return std::string();
    std::string to(std::size_t(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, from.c_str(), -1, to.data(), size, nullptr, &lossy);
    to.resize(std::size_t(size - 1));
    return to;
  };
  std::string narrow = convert(wide);
  if (!lossy) return narrow;
  wchar_t shortPath[MAX_PATH];
  DWORD length = GetShortPathNameW(wide.c_str(), shortPath, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  narrow = convert(shortPath);
  return lossy ? std::string() : narrow;
}

// Dunkadoo in the roaming application-data folder; empty when Windows names none.
std::wstring FolderPath() {
  PWSTR base = nullptr;
  if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &base)) || !base) {
    CoTaskMemFree(base);
    return {};
  }
  std::wstring folder = std::wstring(base) + L"\\Dunkadoo";
  CoTaskMemFree(base);
  return folder;
}

}  // namespace

std::string DataFolder() {
  std::wstring folder = FolderPath();
  if (folder.empty()) return {};
  CreateDirectoryW(folder.c_str(), nullptr);
  DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
  return NarrowPath(folder);
}

std::string DataFolderName() {
  std::wstring folder = FolderPath();
  std::string name = folder.empty() ? std::string() : NarrowPath(folder);
  if (!name.empty()) return name;
  return folder.empty() ? "%APPDATA%\\Dunkadoo (Windows names no application-data folder)" : "%APPDATA%\\Dunkadoo";
}

void ShowErrorBox(const char* text, const char* caption) {
  MessageBoxW(nullptr, win32::Widen(text ? text : "").c_str(), win32::Widen(caption ? caption : "").c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace plat
