// The main loop: each pass takes at most one message, then runs one frame.
#include <cstdint>

#include "app/game_frame.h"
#include "app/game_main.h"
#include "app/menu_frame.h"
#include "app/startup.h"
#include "platform/messages.h"
#include "state/display.h"
#include "state/menu.h"

namespace {

// The longest sleep of an idle pass: hidden, or in a menu with nothing
// animating, nothing else is due, so it only bounds the wait.
constexpr std::uint32_t kLongestIdleMs = 1000;

// How long an idle pass may sleep for a message: until the menu frame's next
// step, if one is animating.
std::uint32_t IdleWaitMs() {
  if (Menu.active == 1)
    if (std::uint32_t due = MenuFrameDueInMs()) return due;
  return kLongestIdleMs;
}

}  // namespace

bool RunMainLoopPass(int* exitCode) {
  plat::Message message;
  bool handled = false;
  if (plat::PeekMsg(&message)) {
    if (!plat::TakeMsg(&message)) {
      *exitCode = int(message.wParam);
      return false;
    }
    MakeArtFor(message.id);
    plat::DispatchMsg(message);
    handled = true;
  }
  MakeArtFor(plat::MsgNone);
  if (Menu.active == 0 && Display.hidden == 0) {
    RunGameFrame();
    return true;
  }
  if (Menu.active == 1) RunMenuFrame();
  if (!handled) plat::WaitForMessage(IdleWaitMs());
  return true;
}

int GameMain() {
  int exitCode = 0;
  if (!StartGame(&exitCode)) return exitCode;
  while (RunMainLoopPass(&exitCode)) {
  }
  return exitCode;
}
