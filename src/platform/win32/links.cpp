// Links open in the user's browser through the shell's "open" verb, with
// the link itself as the file: nothing goes through a command interpreter.
#include "platform/services.h"
#include "platform/win32/win32_desktop.h"

#include <shellapi.h>

namespace plat {

void OpenLink(const std::string& link) {
  if (link.empty()) return;
  ShellExecuteW(nullptr, L"open", win32::Widen(link).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace plat
