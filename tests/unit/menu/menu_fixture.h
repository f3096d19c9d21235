// The started game put into menu mode with no screen up, so that a test can
// open one screen and send it messages as the window procedure would.
#pragma once

#include "fixtures/dispatch_waiting.h"
#include "fixtures/started_game.h"
#include "menu/menu_dispatch.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "state/menu.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/windows.h"

namespace menu_test {

class MenuFixture : public StartedGame {
 protected:
  void AfterStart() override {
    Menu = MenuRecord{};
    Menu.titleShowing = 0;
    Menu.mainMenu = 0;
    Menu.reopen = 0;
    Menu.active = 1;
  }

  static void Send(std::uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) {
    HandleMenuMessage(message, wParam, lParam);
  }
  static void Click(int x, int y) { Send(plat::MsgLeftUp, 0, plat::PackPosition(x, y)); }
  static void Move(int x, int y, std::uintptr_t keys) { Send(plat::MsgMouseMove, keys, plat::PackPosition(x, y)); }
  // Shows a screen: its flag alone set and a paint.
  static void Open(int* screen) {
    *screen = 1;
    Send(plat::MsgPaint);
  }
  // Takes every waiting message through the window procedure.
  static void Drain(int most = 50) { DispatchWaiting(most); }
  // A pixel of the ball window as the screen shows it.
  static plat::Pixel PanelPixel(int x, int y) {
    plat::Rect r = plat::PopupRect(Windows.ball);
    return sim::ScreenPixel(r.left + x, r.top + y);
  }
  static plat::Rect PanelRect() { return plat::PopupRect(Windows.ball); }
};

}  // namespace menu_test
