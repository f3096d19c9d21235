/*
 * Sends a click on a row to the next screen by clearing this menu's flag and setting another's.
 * ClickRowMenu gets the row table and RunRow, which makes the change for the row it is given.
 */
#include "menu/games_menu.h"

#include "menu/menu_framework.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "state/menu.h"
#include "state/session.h"

namespace {

constexpr int kWidth = 175, kHeight = 175;
// The first number of each row is its case in RunRow, so the two must change together.
constexpr MenuRow kRows[] = {
    {0, "STANDARD", 10, 45}, {1, "2 PLAYER", 50, 85}, {2, "CUSTOMIZE", 90, 125}, {3, "LAST MENU", 130, 165}};
constexpr int kRowCount = 4;

void RunRow(int row) {
  switch (row) {
    case 0:
      SwitchScreen(&Menu.games, &Menu.standardGames);
      Session.currentPlayer = 1;
      break;
    case 1:
      RequestMenuPaint();
      Menu.games = 0;
      Menu.scoreLimit = 1;
      // The type is fixed here, before the score limit is chosen.
      Session.gameType = kTwoPlayer;
      break;
    case 2:
      Menu.games = 0;
      Menu.customize = 1;
      RequestMenuPaint();
      // This pause delays the two resets below, which must be in place before the customize screen
      // handles its first mouse move.
      plat::SleepMs(300);
      // A fresh customize screen: no size change yet, and the first move
      // (the one that brought the pointer there) does not drag.
      Menu.ballSizeChanged = 0;
      Menu.ignoreMouseMove = 1;
      break;
    case 3:
      SwitchScreen(&Menu.games, &Menu.mainMenu);
      break;
    default: break;
  }
}

}  // namespace

void DrawGamesMenu() { DrawRowMenu(kWidth, kHeight, kRows, kRowCount); }

bool HandleGamesMenuMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  if (message == plat::MsgPaint) {
    DrawGamesMenu();
    return true;
  }
  if (message == plat::MsgLeftUp) {
    ClickRowMenu(lParam, kRows, kRowCount, RunRow);
    return true;
  }
  return false;
}
