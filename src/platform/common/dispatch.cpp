// The message calls that are the same on every backend: posting, sending and
// dispatching, and what a take does once the backend has read its input.
#include "platform/common/popups.h"

namespace common {

plat::Window* WindowToPaint() {
  // A paint goes out once per invalidation: a window whose procedure leaves
  // the region pending is not asked again and again, so an idle game can sleep.
  for (plat::Window* window : Core().windows) {
    const PopupCore* popup = PopupOf(window);
    if (popup->shown && popup->pending && !popup->paintSent) return window;
  }
  return nullptr;
}

bool PeekNext(plat::Message* message) { return Next(Core().queue, WindowToPaint(), message); }

bool TakeNext(plat::Message* message, bool* activate) {
  if (!Take(Core().queue, WindowToPaint(), message, activate)) return false;
  if (message->id == plat::MsgPaint) PopupOf(message->window)->paintSent = true;
  if (message->window && !PopupOf(message->window)->alive) *message = plat::Message{};
  return true;
}

bool TakeWaiting(plat::Message* message) {
  bool activate = false;
  while (!TakeNext(message, &activate)) plat::WaitForMessage(1000);
  return AfterTake(*message, activate);
}

}  // namespace common

namespace plat {

void PostMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window && !common::PopupOf(window)->alive) return;
  common::PostFromGame(common::Core().queue, Message{window, id, wParam, lParam});
}

void PostQuit(int exitCode) { common::PostQuit(common::Core().queue, exitCode); }

std::intptr_t DispatchMsg(const Message& message) {
  if (message.window == nullptr || !common::PopupOf(message.window)->alive) return 0;
  return SendMsg(message.window, message.id, message.wParam, message.lParam);
}

std::intptr_t SendMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  WindowProc proc = common::Core().queue.proc;
  if (!proc || !window) return 0;
  return proc(window, id, wParam, lParam);
}

}  // namespace plat
