#include "storage/game_files.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

// Copies everything of `from` after its first `skip` bytes to `to`.
bool CopyTail(std::FILE* from, long skip, std::FILE* to) {
  if (std::fseek(from, skip, SEEK_SET) != 0) return false;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, from)) > 0) {
    if (std::fwrite(buffer, 1, got, to) != got) return false;
  }
  return std::ferror(from) == 0;
}

}  // namespace

std::string GameFilePath(const char* fileName) {
  std::string folder = plat::DataFolder();
  if (folder.empty()) return "";
  return (fs::path(folder) / fileName).string();
}

FileRead ReadFileStart(const std::string& path, std::size_t maxBytes, std::string* bytes) {
  bytes->clear();
  if (path.empty()) return FileRead::Missing;
  std::error_code error;
  if (!fs::exists(path, error)) return error ? FileRead::Unreadable : FileRead::Missing;
  if (fs::is_directory(path, error)) return FileRead::Unreadable;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return FileRead::Unreadable;
  bytes->resize(maxBytes);
  std::size_t got = std::fread(bytes->data(), 1, maxBytes, file);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  bytes->resize(got);
  return failed ? FileRead::Unreadable : FileRead::Ok;
}

bool RewriteFileStart(const std::string& path, const std::string& head) {
  if (path.empty()) return false;
  std::error_code error;
  bool exists = fs::exists(path, error);
  if (error || (exists && !fs::is_regular_file(path, error))) return false;

  // The old file must be writable as it stands: a file the player made
  // read-only stays as it is.
  std::FILE* old = nullptr;
  if (exists) {
    old = std::fopen(path.c_str(), "r+b");
    if (old == nullptr) return false;
  }

  std::string temporary = path + ".tmp";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  bool ok = out != nullptr;
  if (ok) ok = std::fwrite(head.data(), 1, head.size(), out) == head.size();
  if (ok && old != nullptr) ok = CopyTail(old, long(head.size()), out);
  if (old != nullptr) std::fclose(old);
  if (out != nullptr) {
    ok = std::fflush(out) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
  }
  if (ok && exists) {
    // The new file keeps the old one's permissions.
    fs::file_status status = fs::status(path, error);
    if (!error) fs::permissions(temporary, status.permissions(), error);
  }
  if (ok) {
    fs::rename(temporary, path, error);
    ok = !error;
  }
  if (!ok) fs::remove(temporary, error);
  return ok;
}
