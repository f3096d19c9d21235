/*
 * Shows the result of a finished game and leads back to play. Painting reads the game type, the
 * scores and the high-score flag and then wipes the scores, the clock and the flag, so whatever
 * depends on them must be drawn before that. A click closes the screen, picks the next game and
 * resumes play.
 */
#include "menu/game_over_screen.h"

#include "app/display_modes.h"
#include "game/game_flow.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/court.h"
#include "state/menu.h"
#include "state/players.h"
#include "state/session.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 280, kHeight = 150;
constexpr int kBorder = 5;
constexpr RectButton kOkButton{90, 110, "OK", 123, 115};
constexpr plat::Colour kHeadline{255, 0, 255};
constexpr plat::Colour kPraise{30, 100, 30};
constexpr plat::Colour kWinner{150, 0, 0};
constexpr std::uint32_t kPressMs = 200;

// Any click on the panel, but for its top pixel row.
void ClickGameOver(int y) {
  if (!(0 < y && y < 285)) return;
  Menu.mainMenu = 1;
  Session.gameOverScreen = 0;
  RequestMenuPaint();
  DrawRectButtonPressed(kOkButton);
  plat::SetPointerShape(nullptr);
  // Play waits here, so the pressed button stays visible for 200 ms.
  plat::SleepMs(kPressMs);
  // Has to come before ResumePlay, so that play resumes with the game type already chosen.
  ChooseGameAfterGameOver();
  ResumePlay();
}

}  // namespace

const char* WinnerName() { return Players.p1Score > Players.p2Score ? Players.p1Name : Players.p2Name; }

void DrawGameOver() {
  // 140 and 75 are half of kWidth and kHeight, so a new panel size needs them changed too. With
  // workRight at 1920 the left edge lies at 960 - 140 = 820.
  plat::MovePopup(Windows.ball, Court.workRight / 2 - 140, Court.workBottom / 2 - 75, kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::SetTextColour(dc, kHeadline);
  plat::SelectFont(dc, Art.fontLarge);
  const int type = Session.gameType;
  // A 2 PLAYER game gets its headline further down; other types get none.
  if (type == kTwoMinClock || type == kGameTo21) plat::DrawTextAt(dc, 40, 10, "GAME OVER!");
  if (Session.newHighScore != 0) {
    plat::SetTextColour(dc, kPraise);
    plat::SelectFont(dc, Art.fontMenu);
    // The limit is 280 - 5 = 275, which keeps the text off the right border.
    DrawTextWithin(dc, Art.fontMenu, 10, 50, "Congratulations you made", kWidth - kBorder);
    DrawTextWithin(dc, Art.fontMenu, 25, 70, "The HIGH SCORE list!", kWidth - kBorder);
  }
  if (type == kTwoPlayer) {
    // In whatever colour and font the lines above left selected.
    plat::DrawTextAt(dc, 40, 10, "GAME OVER!");
    plat::SetTextColour(dc, kPraise);
    plat::SelectFont(dc, Art.fontMenu);
    plat::DrawTextAt(dc, 10, 50, "And the WINNER IS...");
    plat::SetTextColour(dc, kWinner);
    DrawTextWithin(dc, Art.fontMenu, 10, 70, WinnerName(), kWidth - kBorder);
  }
  plat::ReleaseWindowDc(Windows.ball, dc);
  DrawRectButton(kOkButton);
  Session.newHighScore = 0;
  Session.clockSeconds = 0;
  Players.p1Score = 0;
  Players.p2Score = 0;
}

bool HandleGameOverMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgSetCursor: plat::SetPointerShape(nullptr); return true;
    case plat::MsgPaint:
      DrawGameOver();
      FinishPaint();
      return true;
    case plat::MsgLeftUp:
      StoreClick(lParam);
      ClickGameOver(Menu.clickY);
      return true;
    default: return false;
  }
}
