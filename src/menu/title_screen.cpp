#include "menu/title_screen.h"

#include "app/display_modes.h"
#include "app/startup.h"
#include "app/title.h"
#include "menu/menu_framework.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/ball.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

// Play begins: the title is gone and the main menu is the screen a right
// click will open.
void LeaveTitle() {
  Menu.mainMenu = 1;
  Menu.reopen = 1;
  Menu.titleShowing = 0;
  Menu.active = 0;
  Ball.segmentTick = Ball.arcTick = plat::TickCount();
  plat::ShowPopup(Windows.net, true);
}

// The picture's play area, strict on every side.
bool InPlayArea(int x, int y) { return 58 < x && x < 238 && 53 < y && y < 176; }

}  // namespace

bool HandleTitleMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint:
      CollapsePanel();
      ShowTitle();
      return true;
    case plat::MsgSetCursor: plat::SetPointerShape(nullptr); return true;
    case plat::MsgLeftUp:
      Menu.mouseX = plat::PositionX(lParam);
      Menu.mouseY = plat::PositionY(lParam);
      if (InPlayArea(Menu.mouseX, Menu.mouseY)) {
        // The click is answered at once: what start-up left of the art is
        // made while the desktop repaints where the title was.
        CollapsePanel(MakeStartUpArtNow);
        LeaveTitle();
        plat::MovePopup(Windows.ball, Ball.windowX, Ball.windowY, Ball.size, Ball.size);
        ResumePlay();
      }
      return true;
    case plat::MsgKeyDown:
      if (wParam != plat::KeyEscape && wParam != plat::KeyF12) return false;
      LeaveTitle();
      plat::PostMsg(Windows.net, plat::MsgPaint, 0, 0);
      return true;
    default: return false;
  }
}
