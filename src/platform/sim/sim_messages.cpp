// The message queue and injected input of the simulated desktop. The queue,
// posting, sending and dispatching are in platform/common, as on every backend.
#include "platform/common/message_queue.h"
#include "platform/sim/sim_desktop.h"

namespace {

// Only a wait this long is idle (the title, a menu), as on a real desktop.
constexpr std::uint32_t kIdleWaitMs = 250;

// The work left for idle time, all of it: scripted input cannot come in
// between its pieces. A piece may hand over other work, which goes on.
void RunIdleWork() {
  auto& desktop = sim::TheDesktop();
  while (bool (*step)() = desktop.idleStep)
    if (!step() && desktop.idleStep == step) desktop.idleStep = nullptr;
}

}  // namespace

namespace plat {

using sim::TheDesktop;

bool RegisterWindowClass(WindowProc proc, const char*) {
  TheDesktop().queue.proc = proc;
  return proc != nullptr;
}

bool PeekMsg(Message* message) {
  auto& desktop = TheDesktop();
  // A pass of the main loop that waited for nothing still takes a moment.
  if (!desktop.waitedSincePoll) sim::AdvanceClock(1);
  desktop.waitedSincePoll = false;
  return common::PeekNext(message);
}

bool TakeMsg(Message* message) {
  bool activate = false;
  // Nothing waits on a desktop that a script drives: an empty message.
  if (!common::TakeNext(message, &activate)) *message = Message{};
  return common::AfterTake(*message, activate);
}

void WaitForMessage(std::uint32_t maxMs) {
  // Scripts inject input between passes, so a wait here could only sleep to
  // its end. An idle pass takes 1 ms, as one that waited for nothing does; a
  // pass that has already waited (a resting frame's paced part) takes no
  // more, so frames keep the 15 ms rhythm that scripts are written against.
  auto& desktop = TheDesktop();
  Message next;
  if (maxMs >= kIdleWaitMs && !common::PeekNext(&next)) RunIdleWork();
  if (!desktop.waitedSincePoll && !common::PeekNext(&next)) sim::AdvanceClock(maxMs < 1 ? maxMs : 1);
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
  common::Post(desktop.queue, plat::Message{target, id, desktop.buttons | desktop.modifiers, plat::PackPosition(x, y)},
               activate);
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
  if (desktop.focus)
    common::Post(desktop.queue, plat::Message{desktop.focus, plat::MsgKeyDown, std::uintptr_t(virtualKey), 0});
}

void TypeChar(unsigned char code) {
  auto& desktop = TheDesktop();
  if (desktop.focus) common::Post(desktop.queue, plat::Message{desktop.focus, plat::MsgChar, code, 0});
}

void RequestClose() { common::PostCloseRequest(TheDesktop().queue, TheDesktop().ball); }

}  // namespace sim
