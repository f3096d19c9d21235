/*
 * Turns pointer drags on slider tracks into physics, net and zone settings, and goes back to free
 * play with them. A drag finds its row by height, converts x to a value through RangeOf and hands
 * it to ApplySliderValue; a paint goes the other way, from stored value to knob. The row number
 * ties labels, ranges and settings together, so their order has to agree. Ball size differs from
 * the other rows: it waits as a wanted value until the ball images are rebuilt.
 */
#include "menu/customize_screen.h"

#include "game/shot_zone.h"

#include "app/display_modes.h"
#include "art/art.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/menu.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/session.h"

namespace {

constexpr int kWidth = 250, kHeight = 305;
constexpr int kRows = 6;
constexpr const char* kLabels[kRows] = {"GRAVITY", "WIND", "BALL SIZE", "NET HEIGHT", "SHOT ZONE", "BALL SPEED"};
constexpr int kLabelX = 150;

constexpr RectButton kOkButton{20, 255, "OK", 53, 262, 14};
constexpr RectButton kDefaultButton{130, 255, "Default", 146, 262, 14};

// Rows stand 40 pixels apart: row 4, the shot zone, starts at 20 + 160 = 180.
constexpr int SliderY(int row) { return 20 + 40 * row; }

struct SliderRange {
  float value, left, right;
};

SliderRange RangeOf(int row) {
  switch (row) {
    case 0: return {Physics.gravitySlider, Physics.gravityMin, Physics.gravityMax};
    case 1: return {Physics.windSlider, Physics.windMin, Physics.windMax};
    case 2: return {Physics.ballSizeSlider, Physics.ballSizeMin, Physics.ballSizeMax};
    case 3: return {Court.netBaseSlider, Court.netBaseMin, Court.netBaseMax};
    case 4: return {Court.zoneSlider, Court.zoneMin, Court.zoneMax};
    default: return {Physics.maxThrowSpeed, Physics.maxThrowSpeedMin, Physics.maxThrowSpeedMax};
  }
}

void Drag(int x, int y) {
  for (int row = 0; row < kRows; ++row) {
    // Both ends are excluded: row 0 answers to y 21 to 41 and row 1 to 61 to 81, so the bands
    // never overlap and a drag moves at most one knob.
    if (!StrictlyBetween(SliderY(row), y, SliderY(row) + 22) || !StrictlyBetween(kTrackLeft, x, kTrackRight)) continue;
    SliderRange range = RangeOf(row);
    ApplySliderValue(row, SliderValue(x, range.left, range.right));
    // The knob goes under the pointer, not back through the value, so it follows smoothly even
    // where the value is cut to a whole number.
    DrawSlider(kSliderX, SliderY(row), x - kSliderX);
  }
}

void HandleMove(std::uintptr_t keys, std::intptr_t lParam) {
  // Set by the games menu when it opens this screen; one move uses it up.
  if (Menu.ignoreMouseMove == 1) {
    Menu.ignoreMouseMove = 0;
    return;
  }
  // Only a plain left-button drag moves a knob; Shift or Ctrl stop it.
  if (!LeftButtonAlone(keys)) return;
  StorePointer(lParam);
  Drag(Menu.mouseX, Menu.mouseY);
}

void PressDefault() {
  RestoreCustomDefaults();
  // Compared with the live ball, whose size a drag leaves alone, so nothing is rebuilt when the
  // ball in play already has the default size.
  if (int(Physics.ballSizeDefault) != Ball.size) RebuildBallImages();
  DrawRectButtonPressed(kDefaultButton);
  plat::SleepMs(100);
  RequestMenuPaint();  // the knobs move to the defaults
}

// Back to play; whatever game was running ends here.
void PressOk() {
  Menu.mainMenu = 1;
  Menu.customize = 0;
  DrawRectButtonPressed(kOkButton);
  CollapsePanel();
  Session.clockSeconds = 0;
  Players.p1Score = 0;
  Players.p2Score = 0;
  Session.gameType = kFreePlay;
  // However many drags changed the size, this rebuilds the images once, before play resumes with
  // them.
  if (Menu.ballSizeChanged == 1) RebuildBallImages();
  ResumePlay();
}

void HandleClick(std::intptr_t lParam) {
  StorePointer(lParam);
  const int x = Menu.mouseX, y = Menu.mouseY;
  if (StrictlyBetween(255, y, 285) && StrictlyBetween(130, x, 215)) PressDefault();
  if (StrictlyBetween(255, y, 285) && StrictlyBetween(20, x, 105)) PressOk();
}

}  // namespace

void ApplySliderValue(int row, float value) {
  switch (row) {
    case 0:
      Physics.gravitySlider = value;
      Physics.gravity = value;
      break;
    case 1:
      Physics.windSlider = value;
      Physics.wind = value;
      break;
    case 2:
      // The ball keeps its size until OK rebuilds its pictures.
      Physics.ballSizeWanted = int(value);
      // The slider takes the cut value, so 51.9 becomes 51 in both fields and the next paint puts
      // the knob at the size really wanted.
      Physics.ballSizeSlider = float(Physics.ballSizeWanted);
      Menu.ballSizeChanged = 1;
      break;
    case 3:
      Court.netBase = int(value);
      Court.netBaseSlider = float(Court.netBase);
      break;
    case 4: PlaceShotZone(value); break;
    default: Physics.maxThrowSpeed = value; break;
  }
}

// Writes slider and live values together but leaves the ball images alone; PressDefault sees to
// those.
void RestoreCustomDefaults() {
  Physics.gravity = Physics.gravitySlider = Physics.gravityDefault;
  Physics.wind = Physics.windSlider = Physics.windDefault;
  Physics.ballSizeWanted = int(Physics.ballSizeDefault);
  Physics.ballSizeSlider = Physics.ballSizeDefault;
  Court.netBase = int(Court.netBaseDefault);
  Court.netBaseSlider = Court.netBaseDefault;
  PlaceShotZone(Court.zoneDefault);
  Physics.maxThrowSpeed = Physics.maxThrowSpeedDefault;
}

void DrawCustomize() {
  MovePanel(kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  for (int row = 0; row < kRows; ++row) {
    SliderRange range = RangeOf(row);
    DrawSlider(kSliderX, SliderY(row), SliderKnob(range.value, range.left, range.right));
  }
  DrawRectButton(kOkButton);
  DrawRectButton(kDefaultButton);
  for (int row = 0; row < kRows; ++row) DrawMenuText(kLabelX, SliderY(row) + 5, kMenuBlack, kLabels[row]);
}

bool HandleCustomizeMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint: DrawCustomize(); return true;
    case plat::MsgMouseMove: HandleMove(wParam, lParam); return true;
    case plat::MsgLeftUp: HandleClick(lParam); return true;
    default: return false;
  }
}
