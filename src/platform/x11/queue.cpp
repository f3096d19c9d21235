// The message queue: posted messages and input in arrival order, then the
// quit message, then paints of windows with a pending repaint region.
#include "platform/x11/x11_desktop.h"

namespace plat {

using x11::TheDesktop;

namespace {

bool IsMouseMessage(std::uint32_t id) {
  return id == MsgMouseMove || id == MsgLeftDown || id == MsgLeftUp || id == MsgRightDown || id == MsgRightUp;
}

// A paint goes out once per invalidation: a window whose procedure leaves the
// region pending is not asked again and again, so an idle game can sleep.
Window* WindowToPaint() {
  for (Window* window : TheDesktop().windows)
    if (window->shown && window->pending && !window->paintSent) return window;
  return nullptr;
}

bool NextMessage(Message* message, bool* fromQueue) {
  auto& desktop = TheDesktop();
  *fromQueue = false;
  if (!desktop.queue.empty()) {
    *message = desktop.queue.front().message;
    *fromQueue = true;
    return true;
  }
  if (desktop.quitPosted) {
    *message = Message{nullptr, MsgQuit, std::uintptr_t(desktop.quitCode), 0};
    return true;
  }
  if (Window* window = WindowToPaint()) {
    *message = Message{window, MsgPaint, 0, 0};
    return true;
  }
  return false;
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
  desktop.proc = proc;
  desktop.iconName = iconName ? iconName : "";
  return true;
}

void PostMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window && !window->alive) return;
  if (id == MsgQuit) {
    PostQuit(int(wParam));
    return;
  }
  TheDesktop().queue.push_back({Message{window, id, wParam, lParam}, false});
}

void PostQuit(int exitCode) {
  TheDesktop().quitPosted = true;
  TheDesktop().quitCode = exitCode;
}

bool PeekMsg(Message* message) {
  TheDesktop().polled = true;
  Pump();
  bool fromQueue = false;
  return NextMessage(message, &fromQueue);
}

bool TakeMsg(Message* message) {
  auto& desktop = TheDesktop();
  bool fromQueue = false;
  while (!NextMessage(message, &fromQueue)) WaitForMessage(1000);
  bool activate = false;
  if (fromQueue) {
    activate = desktop.queue.front().activate;
    desktop.queue.pop_front();
  }
  if (message->id == MsgQuit) {
    desktop.quitPosted = false;
    return false;
  }
  if (message->id == MsgPaint) message->window->paintSent = true;
  Window* window = message->window;
  if (window && !window->alive) {
    *message = Message{};
    return true;
  }
  // A click gives the window the keyboard focus, as desktops do.
  if (activate && window && desktop.focus != window) FocusPopup(window);
  if (IsMouseMessage(message->id) && window) SendMsg(window, MsgSetCursor, 0, 0);
  return true;
}

std::intptr_t DispatchMsg(const Message& message) {
  if (message.window == nullptr || !message.window->alive) return 0;
  return SendMsg(message.window, message.id, message.wParam, message.lParam);
}

std::intptr_t SendMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  auto& desktop = TheDesktop();
  if (!desktop.proc || !window) return 0;
  return desktop.proc(window, id, wParam, lParam);
}

std::intptr_t DefaultProcessing(Window* window, std::uint32_t id, std::uintptr_t, std::intptr_t) {
  switch (id) {
    case MsgClose: DestroyPopup(window); return 0;
    case MsgPaint: ValidatePopup(window); return 0;
    case MsgEraseBackground: return 1;
    default: return 0;
  }
}

}  // namespace plat

namespace x11 {

bool HasWaitingMessage() {
  plat::Message message;
  bool fromQueue = false;
  return plat::NextMessage(&message, &fromQueue);
}

}  // namespace x11
