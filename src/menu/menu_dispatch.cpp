#include "menu/menu_dispatch.h"

#include "menu/customize_screen.h"
#include "menu/games_menu.h"
#include "menu/help_menu.h"
#include "menu/help_pages.h"
#include "menu/internet_menu.h"
#include "menu/main_menu.h"
#include "menu/menu_dispatch2.h"
#include "menu/name_prompt.h"
#include "menu/standard_games_menu.h"
#include "menu/title_screen.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

// Whether a client position (signed 16-bit halves) lies on the ball window.
bool OnPanel(std::intptr_t lParam) {
  const int x = std::int16_t(plat::PositionX(lParam)), y = std::int16_t(plat::PositionY(lParam));
  const plat::Rect panel = plat::PopupRect(Windows.ball);
  return x >= 0 && y >= 0 && x < panel.right - panel.left && y < panel.bottom - panel.top;
}

}  // namespace

void HandleMenuMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (Menu.reopen == 1) {
    // Menu mode just opened from play: take the ball off the window before
    // any panel is drawn.
    plat::Dc* dc = plat::GetWindowDc(Windows.ball);
    plat::Blit(dc, 0, 0, Ball.size, Ball.size, Art.ballBackDC, 0, 0, plat::Rop::Copy);
    plat::ReleaseWindowDc(Windows.ball, dc);
    Menu.reopen = 0;
  }
  // The pressed window gets the release wherever the pointer is: a release
  // off the panel is no click on it.
  if (message == plat::MsgLeftUp && !OnPanel(lParam)) return;
  // The screens in their fixed order; the first one that is up and takes
  // this kind of message has it.
  if (Menu.titleShowing == 1 && HandleTitleMessage(message, wParam, lParam)) return;
  if (Menu.mainMenu == 1 && HandleMainMenuMessage(message, wParam, lParam)) return;
  if (Menu.games == 1 && HandleGamesMenuMessage(message, wParam, lParam)) return;
  if (Menu.standardGames == 1 && HandleStandardGamesMessage(message, wParam, lParam)) return;
  if (Menu.namePrompt == 1 && HandleNamePromptMessage(message, wParam, lParam)) return;
  if (Menu.internet == 1 && HandleInternetMenuMessage(message, wParam, lParam)) return;
  if (Menu.customize == 1 && HandleCustomizeMessage(message, wParam, lParam)) return;
  if (Menu.help == 1 && HandleHelpMenuMessage(message, wParam, lParam)) return;
  if (HelpPageShowing() && HandleHelpPageMessage(message, wParam, lParam)) return;
  HandleMenuMessage2(message, wParam, lParam);
}
