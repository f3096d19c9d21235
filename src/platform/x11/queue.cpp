// The message queue: posted messages and input in arrival order, then the
// quit message, then paints of windows with a pending repaint region. The
// queue itself and the default processing are in platform/common/message_queue.
#include "platform/x11/x11_desktop.h"

namespace plat {

using x11::TheDesktop;

namespace {

// A paint goes out once per invalidation: a window whose procedure leaves the
// region pending is not asked again and again, so an idle game can sleep.
Window* WindowToPaint() {
  for (Window* window : TheDesktop().windows)
    if (window->shown && window->pending && !window->paintSent) return window;
  return nullptr;
}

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

void PostMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window && !window->alive) return;
  common::PostFromGame(TheDesktop().queue, Message{window, id, wParam, lParam});
}

void PostQuit(int exitCode) { common::PostQuit(TheDesktop().queue, exitCode); }

bool PeekMsg(Message* message) {
  TheDesktop().polled = true;
  Pump();
  return common::Next(TheDesktop().queue, WindowToPaint(), message);
}

bool TakeMsg(Message* message) {
  bool activate = false;
  while (!common::Take(TheDesktop().queue, WindowToPaint(), message, &activate)) WaitForMessage(1000);
  if (message->id == MsgPaint) message->window->paintSent = true;
  if (message->window && !message->window->alive) *message = Message{};
  return common::AfterTake(*message, activate);
}

std::intptr_t DispatchMsg(const Message& message) {
  if (message.window == nullptr || !message.window->alive) return 0;
  return SendMsg(message.window, message.id, message.wParam, message.lParam);
}

std::intptr_t SendMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  return common::Send(TheDesktop().queue, window, id, wParam, lParam);
}

}  // namespace plat

namespace x11 {

bool HasWaitingMessage() {
  plat::Message message;
  return common::Next(TheDesktop().queue, plat::WindowToPaint(), &message);
}

}  // namespace x11
