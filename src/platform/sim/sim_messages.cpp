// The message queue and injected input of the simulated desktop.
#include "platform/sim/sim_desktop.h"

namespace plat {

using sim::TheDesktop;

namespace {

bool IsMouseMessage(std::uint32_t id) {
  return id == MsgMouseMove || id == MsgLeftDown || id == MsgLeftUp || id == MsgRightDown || id == MsgRightUp;
}

// The message the next take would return: the queue's head, or a paint for a
// shown window with a pending repaint region when nothing is queued.
bool NextMessage(Message* message, bool* fromQueue) {
  auto& desktop = TheDesktop();
  if (!desktop.queue.empty()) {
    *message = desktop.queue.front().message;
    *fromQueue = true;
    return true;
  }
  for (Window* window : desktop.windows)
    if (window->shown && window->pending) {
      *message = Message{window, MsgPaint, 0, 0};
      *fromQueue = false;
      return true;
    }
  return false;
}

}  // namespace

bool RegisterWindowClass(WindowProc proc, const char*) {
  TheDesktop().proc = proc;
  return proc != nullptr;
}

void PostMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window && !window->alive) return;
  TheDesktop().queue.push_back({Message{window, id, wParam, lParam}, false});
}

void PostQuit(int exitCode) { PostMsg(nullptr, MsgQuit, std::uintptr_t(exitCode), 0); }

bool PeekMsg(Message* message) {
  auto& desktop = TheDesktop();
  // A pass of the main loop that waited for nothing still takes a moment.
  if (!desktop.waitedSincePoll) sim::AdvanceClock(1);
  desktop.waitedSincePoll = false;
  bool fromQueue = false;
  return NextMessage(message, &fromQueue);
}

bool TakeMsg(Message* message) {
  auto& desktop = TheDesktop();
  bool fromQueue = false;
  if (!NextMessage(message, &fromQueue)) {
    *message = Message{};
    return true;
  }
  bool activate = false;
  if (fromQueue) {
    activate = desktop.queue.front().activate;
    desktop.queue.pop_front();
  }
  if (message->id == MsgQuit) return false;
  if (activate) FocusPopup(message->window);
  if (IsMouseMessage(message->id) && message->window && message->window->alive)
    SendMsg(message->window, MsgSetCursor, 0, 0);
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

void WaitForMessage(std::uint32_t maxMs) {
  auto& desktop = TheDesktop();
  bool fromQueue = false;
  Message next;
  if (!NextMessage(&next, &fromQueue)) sim::AdvanceClock(maxMs < 1 ? maxMs : 1);
  desktop.waitedSincePoll = true;
}

}  // namespace plat

namespace sim {

namespace {

void PostMouse(std::uint32_t id, bool activate) {
  auto& desktop = TheDesktop();
  plat::Window* target = desktop.capture ? desktop.capture : WindowAt(desktop.pointerX, desktop.pointerY);
  if (!target) return;
  int x = desktop.pointerX - target->rect.left, y = desktop.pointerY - target->rect.top;
  desktop.queue.push_back(
      {plat::Message{target, id, desktop.buttons | desktop.modifiers, plat::PackPosition(x, y)}, activate});
}

}  // namespace

void MovePointer(int x, int y) {
  auto& desktop = TheDesktop();
  desktop.pointerX = x;
  desktop.pointerY = y;
  PostMouse(plat::MsgMouseMove, false);
}

void PressButton(bool left, bool down) {
  auto& desktop = TheDesktop();
  std::uintptr_t bit = left ? plat::kLeftButton : plat::kRightButton;
  if (down) {
    plat::Window* target = desktop.capture ? desktop.capture : WindowAt(desktop.pointerX, desktop.pointerY);
    desktop.buttons |= bit;
    desktop.capture = target;
    PostMouse(left ? plat::MsgLeftDown : plat::MsgRightDown, left);
  } else {
    desktop.buttons &= ~bit;
    PostMouse(left ? plat::MsgLeftUp : plat::MsgRightUp, false);
    if ((desktop.buttons & (plat::kLeftButton | plat::kRightButton)) == 0) desktop.capture = nullptr;
  }
}

void SetModifiers(std::uintptr_t bits) { TheDesktop().modifiers = bits & (plat::kShiftKey | plat::kControlKey); }

void PressKey(int virtualKey) {
  auto& desktop = TheDesktop();
  if (desktop.focus) desktop.queue.push_back({plat::Message{desktop.focus, plat::MsgKeyDown, std::uintptr_t(virtualKey), 0}});
}

void TypeChar(unsigned char code) {
  auto& desktop = TheDesktop();
  if (desktop.focus) desktop.queue.push_back({plat::Message{desktop.focus, plat::MsgChar, code, 0}});
}

}  // namespace sim
