// The main loop: each pass takes at most one message, then runs one frame.
#include "app/game_frame.h"
#include "app/game_main.h"
#include "app/title.h"
#include "platform/messages.h"
#include "state/display.h"
#include "state/menu.h"

namespace {

// How long an idle pass in a menu or while hidden may sleep for a message.
constexpr std::uint32_t kIdleWaitMs = 10;

}  // namespace

bool RunMainLoopPass(int* exitCode) {
  plat::Message message;
  bool handled = false;
  if (plat::PeekMsg(&message)) {
    if (!plat::TakeMsg(&message)) {
      *exitCode = int(message.wParam);
      return false;
    }
    plat::DispatchMsg(message);
    handled = true;
  }
  if (Menu.active == 0 && Display.hidden == 0) {
    RunGameFrame();
    return true;
  }
  if (Menu.active == 1) RunMenuFrame();
  if (!handled) plat::WaitForMessage(kIdleWaitMs);
  return true;
}

int GameMain() {
  int exitCode = 0;
  if (!StartGame(&exitCode)) return exitCode;
  while (RunMainLoopPass(&exitCode)) {
  }
  return exitCode;
}
