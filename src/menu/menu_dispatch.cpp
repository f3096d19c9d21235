#include "menu/menu_dispatch.h"

#include "menu/title_screen.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/menu.h"
#include "state/windows.h"

void HandleMenuMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (Menu.reopen == 1) {
    // Menu mode just opened from play: take the ball off the window before
    // any panel is drawn.
    plat::Dc* dc = plat::GetWindowDc(Windows.ball);
    plat::Blit(dc, 0, 0, Ball.size, Ball.size, Art.ballBackDC, 0, 0, plat::Rop::Copy);
    plat::ReleaseWindowDc(Windows.ball, dc);
    Menu.reopen = 0;
  }
  if (Menu.titleShowing == 1 && HandleTitleMessage(message, wParam, lParam)) return;
}
