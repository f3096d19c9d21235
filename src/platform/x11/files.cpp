// Where the options and high-score files live, and the error box.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"

namespace {

// mkdir -p: every missing folder on the way.
bool MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// $XDG_CONFIG_HOME/dunkadoo, else ~/.config/dunkadoo; empty without either.
std::string FolderPath() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
    return std::string(config) + "/dunkadoo";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/dunkadoo";
  return {};
}

}  // namespace

namespace plat {

std::string DataFolder() {
  std::string folder = FolderPath();
  return !folder.empty() && MakeFolders(folder) ? folder : std::string();
}

std::string DataFolderName() {
  std::string folder = FolderPath();
  return folder.empty() ? "~/.config/dunkadoo (neither XDG_CONFIG_HOME nor HOME is set)" : folder;
}

void ShowErrorBox(const char* text, const char* caption) {
  std::fprintf(stderr, "%s: %s\n", caption ? caption : "dunkadoo", text ? text : "");
}

}  // namespace plat
