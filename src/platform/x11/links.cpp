// Links open in the user's browser through xdg-open: started without a
// shell, the link its one argument, never waited for; the exit is reaped
// later so no zombie stays behind.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"

extern char** environ;

namespace x11 {

namespace {

std::vector<pid_t>& Children() {
  static std::vector<pid_t> children;
  return children;
}

}  // namespace

void ReapChildren() {
  auto& children = Children();
  std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace x11

namespace plat {

void OpenLink(const std::string& link) {
  if (link.empty()) return;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The browser starts with ordinary signal handling, not ours.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(link.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, &attributes, argv, environ) == 0) x11::Children().push_back(pid);
  posix_spawnattr_destroy(&attributes);
}

}  // namespace plat
