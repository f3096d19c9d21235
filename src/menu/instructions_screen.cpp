/*
 * Shows the goal of the chosen game and starts that game on a click. Painting looks up two lines
 * by Session.gameType and fits them to the panel. The click path first changes the screen flags,
 * then resets the game, resumes play and starts the clock, in that order.
 */
#include "menu/instructions_screen.h"

#include "app/display_modes.h"
#include "game/game_clock.h"
#include "game/game_flow.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/court.h"
#include "state/menu.h"
#include "state/session.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 285, kHeight = 110;
constexpr int kBorder = 5;
constexpr RectButton kGoButton{90, 70, "GO!", 123, 75};
constexpr plat::Colour kLines{30, 100, 30};
constexpr std::uint32_t kPressMs = 200;

// From kTwoMinClock to kTwoPlayer.
constexpr InstructionLines kLinesByType[] = {
    {{15, 10, kLines, "Make as many points as"}, {25, 35, kLines, "you can in 2 minutes!"}},
    {{15, 10, kLines, "Score 21 points or more"}, {25, 35, kLines, "as fast as you can!"}},
    {{15, 10, kLines, "Make as many shots in"}, {25, 35, kLines, "a row as you can!"}},
    {{20, 10, kLines, "Top of Scoreboard shows"}, {15, 35, kLines, "which PLAYER is shooting!"}},
};

void ClickInstructions(int y) {
  // The range is far taller than the 110-pixel panel, so the click need not hit GO! itself.
  if (!(0 < y && y < 285)) return;
  Menu.mainMenu = 1;
  Menu.instructions = 0;
  RequestMenuPaint();
  // The pressed button is shown for 200 milliseconds before the game is reset.
  DrawRectButtonPressed(kGoButton);
  plat::SleepMs(kPressMs);
  ResetForNewGame();
  ResumePlay();
  // The game's first second is counted from here, after the serve.
  StartClock();
}

}  // namespace

InstructionLines InstructionsFor(int gameType) {
  // The check keeps the table index within range. Type 3 reads index 2, the shots in a row, while
  // type 0 or 5 gives two empty lines and the panel shows only its button.
  if (gameType < kTwoMinClock || gameType > kTwoPlayer) return {{0, 0, kLines, ""}, {0, 0, kLines, ""}};
  return kLinesByType[gameType - kTwoMinClock];
}

void DrawInstructions() {
  // 142 and 55 are half of 285, rounded down, and half of 110, which centres the panel.
  plat::MovePopup(Windows.ball, Court.workRight / 2 - 142, Court.workBottom / 2 - 55, kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  const InstructionLines lines = InstructionsFor(Session.gameType);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::SelectFont(dc, Art.fontMenu);
  plat::SetTextColour(dc, kLines);
  // A line a little too long for the panel is set narrower, in its place.
  for (const PanelText& line : {lines.first, lines.second})
    DrawTextWithin(dc, Art.fontMenu, line.x, line.y, line.text, kWidth - kBorder);
  plat::ReleaseWindowDc(Windows.ball, dc);
  DrawRectButton(kGoButton);
}

bool HandleInstructionsMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint:
      DrawInstructions();
      FinishPaint();
      return true;
    case plat::MsgLeftUp:
      StoreClick(lParam);
      ClickInstructions(Menu.clickY);
      return true;
    default: return false;
  }
}
