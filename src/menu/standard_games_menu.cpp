#include "menu/standard_games_menu.h"

#include "menu/menu_framework.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "state/menu.h"
#include "state/session.h"
#include "state/settings.h"

namespace {

constexpr int kWidth = 220, kHeight = 175;
constexpr MenuRow kRows[] = {{0, "2 MIN CLOCK", 10, 45},
                             {1, "CONSECUTIVE SHOTS", 50, 85},
                             {2, "GAME TO 21", 90, 125},
                             {3, "LAST MENU", 130, 165}};
constexpr int kRowCount = 4;
// Game types in menu order: CONSECUTIVE SHOTS is listed second but is type 3.
constexpr int kGameTypes[] = {kTwoMinClock, kConsecutiveShots, kGameTo21};
constexpr int kLastMenu = 3;

// A record game chosen: the current player panel first when the player wants
// to be asked for a name, otherwise the instructions that start the game.
void ChooseGame(int gameType) {
  const bool askName = Settings.promptForName == 1;
  const bool consecutive = gameType == kConsecutiveShots;
  if (consecutive || !askName) plat::SleepMs(200);
  if (askName) {
    Menu.namePrompt = 1;
  } else {
    Menu.instructions = 1;
  }
  Menu.standardGames = 0;
  RequestMenuPaint();
  if (!consecutive && askName) plat::SleepMs(100);
  Session.gameType = gameType;
}

void RunRow(int row) {
  if (row != kLastMenu) {
    ChooseGame(kGameTypes[row]);
    return;
  }
  SwitchScreen(&Menu.standardGames, &Menu.games);
}

}  // namespace

void DrawStandardGamesMenu() { DrawRowMenu(kWidth, kHeight, kRows, kRowCount); }

bool HandleStandardGamesMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  if (message == plat::MsgPaint) {
    DrawStandardGamesMenu();
    return true;
  }
  if (message == plat::MsgLeftUp) {
    ClickRowMenu(lParam, kRows, kRowCount, RunRow);
    return true;
  }
  return false;
}
