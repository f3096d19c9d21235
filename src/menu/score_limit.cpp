/*
 * Lets the players set Session.targetPoints with a slider and then leads on to the next screen. A
 * drag converts the pointer's x to a limit and redraws only the digits and the slider; a full
 * paint rebuilds the panel from the stored limit. OK closes the screen by switching the Menu flags
 * and asking for a paint.
 */
#include "menu/score_limit.h"

#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/menu.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 200, kHeight = 155;
constexpr RectButton kOkButton{57, 110, "OK", 90, 115};
constexpr int kDigitWidth = 16, kDigitHeight = 22;
constexpr std::uint32_t kPressMs = 200;
// The score limit's slider stands further in than the others.
constexpr int kLimitSliderX = 40;
constexpr int kLimitTrackLeft = kLimitSliderX + kSliderTrackStart;

void DrawLimitDigits() {
  // A limit of 47 gives 4 and 7, copied from x 64 and x 112 of the digit strip. Only the last two
  // decimal digits are shown.
  const int tens = Session.targetPoints / 10 % 10, units = Session.targetPoints % 10;
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, 82, 43, kDigitWidth, kDigitHeight, Art.digitsDC, kDigitWidth * tens, 0, plat::Rop::Copy);
  plat::Blit(dc, 101, 43, kDigitWidth, kDigitHeight, Art.digitsDC, kDigitWidth * units, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void DragLimit(int x, int y) {
  if (!(StrictlyBetween(75, y, 99) && StrictlyBetween(kLimitTrackLeft, x, kLimitTrackLeft + kSliderTrackSpan))) return;
  Session.targetPoints = TargetPointsAtSliderX(x);
  DrawLimitDigits();
  DrawSlider(kLimitSliderX, 75, x - kLimitSliderX);
}

// On to the names screen when names are asked for, else to the instructions.
void ClickScoreLimit(int y) {
  if (!StrictlyBetween(110, y, 145)) return;
  DrawRectButtonPressed(kOkButton);
  if (Settings.promptForName == 1) {
    Menu.playerNames = 1;
  } else {
    Menu.instructions = 1;
  }
  Menu.scoreLimit = 0;
  RequestMenuPaint();
  plat::SleepMs(kPressMs);
}

}  // namespace

// Multiplies before dividing to keep the integer steps fine. With the track at 51 and 98 wide, x
// 52 gives 0 + 2 = 2, x 100 gives 48 + 2 = 50 and x 148 gives 96 + 2 = 98.
int TargetPointsAtSliderX(int x) { return (x - kLimitTrackLeft) * 97 / kSliderTrackSpan + 2; }

int TargetPointsKnobX(int targetPoints) {
  return int(float(targetPoints - 2) / 97.0f * float(kSliderTrackSpan) + 2.0f);
}

void DrawScoreLimit() {
  MovePanel(kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  DrawMenuText(30, 20, kMenuBlack, "SET SCORE LIMIT :");
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  // The black ground goes down before the digits, which are copied over it.
  plat::FillBox(dc, 80, 40, 120, 70, kMenuBlack);
  plat::ReleaseWindowDc(Windows.ball, dc);
  DrawLimitDigits();
  const int knob = TargetPointsKnobX(Session.targetPoints);
  // The 10 turns the knob position into the offset a drag uses: limit 50 gives 50 + 10 = 60, the
  // same as x 100 - 40, so a repaint leaves the knob in place.
  DrawSlider(kLimitSliderX, 75, knob + 10);
  DrawRectButton(kOkButton);
}

bool HandleScoreLimitMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint:
      DrawScoreLimit();
      FinishPaint();
      return true;
    case plat::MsgMouseMove:
      if (!LeftButtonAlone(wParam)) return false;
      StoreClick(lParam);
      DragLimit(Menu.clickX, Menu.clickY);
      return true;
    case plat::MsgLeftUp:
      StoreClick(lParam);
      ClickScoreLimit(Menu.clickY);
      return true;
    default: return false;
  }
}
