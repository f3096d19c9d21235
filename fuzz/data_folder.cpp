// The platform calls the file code needs, and its data folder. The ball
// window never exists here, so the file error message draws nothing.
#include "data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/services.h"
#include "platform/window.h"

namespace fs = std::filesystem;

namespace {

void RemoveFolder() {
  std::error_code error;
  fs::remove_all(FuzzDataFolder(), error);
}

}  // namespace

const std::string& FuzzDataFolder() {
  // Never freed, so that it outlives the exit handler that removes it.
  static const std::string* folder = [] {
    auto* pattern = new std::string((fs::temp_directory_path() / "dunkadoo-fuzz-XXXXXX").string());
    if (mkdtemp(pattern->data()) == nullptr) std::abort();
    std::atexit(RemoveFolder);
    return pattern;
  }();
  return *folder;
}

std::string FuzzFilePath(const char* name) { return (fs::path(FuzzDataFolder()) / name).string(); }

void WriteFuzzFile(const char* name, const std::uint8_t* data, std::size_t size) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(FuzzDataFolder(), error))
    fs::remove_all(entry.path(), error);
  std::ofstream out(FuzzFilePath(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  if (!out) std::abort();
}

std::string ReadFuzzFile(const char* name) {
  std::ifstream in(FuzzFilePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FuzzFileExists(const char* name) { return fs::exists(FuzzFilePath(name)); }

namespace plat {

std::string DataFolder() { return FuzzDataFolder(); }
std::string DataFolderName() { return FuzzDataFolder(); }

Dc* GetWindowDc(Window*) { return nullptr; }
void ReleaseWindowDc(Window*, Dc*) {}

}  // namespace plat
