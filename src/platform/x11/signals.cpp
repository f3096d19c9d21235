// Ctrl-C, hang-up and termination requests: noted by the handler, acted on
// by the event reader, which closes the game as the desktop's close would.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

volatile sig_atomic_t signalled = 0;
int wakeRead = -1, wakeWrite = -1;

void OnSignal(int number) {
  signalled = 1;
  char byte = 1;
  ssize_t ignored = write(wakeWrite, &byte, 1);
  (void)ignored;
  // A second request while the first is still being handled ends the program.
  signal(number, SIG_DFL);
}

}  // namespace

void InstallSignalHandlers() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeRead = fds[0];
  wakeWrite = fds[1];
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // Started under nohup, a hang-up stays ignored.
  struct sigaction hangUp {};
  if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
  // A write to a server or a sound daemon that went away fails with EPIPE,
  // which the connection's own error handling reports, instead of ending
  // the game on the spot with nothing said.
  signal(SIGPIPE, SIG_IGN);
}

bool TakeSignal() {
  if (!signalled) return false;
  signalled = 0;
  char bytes[16];
  while (read(wakeRead, bytes, sizeof bytes) > 0) {
  }
  return true;
}

int SignalFd() { return wakeRead; }

}  // namespace x11
