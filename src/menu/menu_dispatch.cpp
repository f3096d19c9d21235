#include "menu/menu_dispatch.h"

#include "menu/ball_select.h"
#include "menu/customize_screen.h"
#include "menu/game_over_screen.h"
#include "menu/games_menu.h"
#include "menu/help_menu.h"
#include "menu/help_pages.h"
#include "menu/high_score_view.h"
#include "menu/instructions_screen.h"
#include "menu/internet_menu.h"
#include "menu/main_menu.h"
#include "menu/name_entry.h"
#include "menu/name_prompt.h"
#include "menu/options_menu.h"
#include "menu/player_names.h"
#include "menu/score_limit.h"
#include "menu/standard_games_menu.h"
#include "menu/title_screen.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/menu.h"
#include "state/session.h"
#include "state/windows.h"

namespace {

// Whether a client position (signed 16-bit halves) lies on the ball window.
bool OnPanel(std::intptr_t lParam) {
  const int x = std::int16_t(plat::PositionX(lParam)), y = std::int16_t(plat::PositionY(lParam));
  const plat::Rect panel = plat::PopupRect(Windows.ball);
  return x >= 0 && y >= 0 && x < panel.right - panel.left && y < panel.bottom - panel.top;
}

// A screen: whether it is up, and its handler, which answers whether it
// took the message.
struct Screen {
  bool (*isUp)();
  bool (*handle)(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
};

// The screens in their fixed order; the first one that is up and takes a
// message has it, and a message no screen takes is dropped.
constexpr Screen kScreens[] = {
    {[] { return Menu.titleShowing == 1; }, HandleTitleMessage},
    {[] { return Menu.mainMenu == 1; }, HandleMainMenuMessage},
    {[] { return Menu.games == 1; }, HandleGamesMenuMessage},
    {[] { return Menu.standardGames == 1; }, HandleStandardGamesMessage},
    {[] { return Menu.namePrompt == 1; }, HandleNamePromptMessage},
    {[] { return Menu.internet == 1; }, HandleInternetMenuMessage},
    {[] { return Menu.customize == 1; }, HandleCustomizeMessage},
    {[] { return Menu.help == 1; }, HandleHelpMenuMessage},
    {HelpPageShowing, HandleHelpPageMessage},
    {[] { return Menu.nameEntry != 0; }, HandleNameEntryMessage},
    {[] { return Menu.options != 0; }, HandleOptionsMessage},
    {[] { return Menu.highScores != 0; }, HandleHighScoreMessage},
    {[] { return Session.gameOverScreen != 0; }, HandleGameOverMessage},
    {[] { return Menu.instructions != 0; }, HandleInstructionsMessage},
    {[] { return Menu.scoreLimit != 0; }, HandleScoreLimitMessage},
    {[] { return Menu.playerNames != 0; }, HandlePlayerNamesMessage},
    {[] { return Menu.ballSelect != 0; }, HandleBallSelectMessage},
};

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
  for (const Screen& screen : kScreens) {
    if (screen.isUp() && screen.handle(message, wParam, lParam)) return;
  }
}
