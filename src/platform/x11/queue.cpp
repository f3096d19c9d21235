// The message queue: posted messages and input in arrival order, then the
// quit message, then paints of windows with a pending repaint region. The
// queue, posting, sending and dispatching are in platform/common.
#include "platform/x11/x11_desktop.h"

namespace plat {

using x11::TheDesktop;

namespace {

// Everything the game did since the last look goes to the screen, and what
// the server sent comes in.
void Pump() {
  x11::PresentAll();
  x11::ReadEvents();
}

}  // namespace

bool RegisterWindowClass(WindowProc proc, const char* iconName) {
  auto& desktop = TheDesktop();
  if (!desktop.display || !proc) return false;
  desktop.queue.proc = proc;
  desktop.iconName = iconName ? iconName : "";
  return true;
}

bool PeekMsg(Message* message) {
  TheDesktop().polled = true;
  Pump();
  return common::PeekNext(message);
}

bool TakeMsg(Message* message) { return common::TakeWaiting(message); }

}  // namespace plat

namespace x11 {

bool HasWaitingMessage() {
  plat::Message message;
  return common::PeekNext(&message);
}

}  // namespace x11
