/*
 * Paints the options panel and turns clicks, drags and typed characters into changes of Settings.
 * Messages enter at HandleOptionsMessage: a paint redraws the panel from Settings, a left button
 * up is sorted by height alone, and a drag with the left button moves the sensitivity slider.
 * Switches go through FlipOption, which may refuse, and the panel is repainted either way.
 * Menu.options carries the panel's state: 0 closed, 2 open and already placed, any other value
 * still to be placed by the next paint.
 */
#include "menu/options_menu.h"

#include <string>

#include "art/art.h"
#include "menu/confirm_boxes.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "physics/flight_scale.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/defaults.h"
#include "state/menu.h"
#include "state/physics.h"
#include "state/settings.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 250, kHeight = 310;
constexpr RectButton kOkButton{90, 260, "OK", 123, 265};
constexpr int kLampSize = 13;
constexpr plat::Colour kOnColour{0, 150, 0};
constexpr plat::Colour kOffColour{100, 100, 100};
constexpr std::uint32_t kRepaintMs = 50;
constexpr std::uint32_t kPressMs = 200;

// One switch row: lamp y, label and where its state word goes.
struct SwitchRow {
  int lampY;
  PanelText label;
  int stateX, stateY;
  int* value;
};

// Rows point straight into Settings, so each paint shows the current values. ClickOptions holds
// the matching y bands as numbers of its own: when a row moves here, its band must move too.
const SwitchRow kSwitchRows[] = {
    {22, {40, 20, kMenuBlack, "SOUND "}, 100, 21, &Settings.soundEffects},
    {52, {40, 50, kMenuBlack, "PROMPT FOR NAME"}, 185, 51, &Settings.promptForName},
    {82, {40, 80, kMenuBlack, "BACKGROUND PICTURE"}, 205, 81, &Settings.backgroundPicture},
    {112, {40, 110, kMenuBlack, "FREEZE BACKGROUND"}, 200, 111, &Settings.freezeBackground},
    {142, {40, 140, kMenuBlack, "SHOW SHOT ZONE"}, 175, 141, &Settings.showShotZone},
};

// A switch changed: the panel shows it after the paint request.
void Repaint() {
  RequestMenuPaint();
  plat::SleepMs(kRepaintMs);
}

void ShowRefusal(OptionRefusal refusal) {
  if (refusal == OptionRefusal::PictureMissing) ShowPictureMissing(10, 100);
  if (refusal == OptionRefusal::ShotZoneNeedsBackground) ShowShotZoneRefused(10, 100);
}

void ClickSwitch(OptionSwitch option) {
  ShowRefusal(FlipOption(option));
  Repaint();
}

// SELECT BALL starts from the basketball at its standard size and gravity.
void OpenBallSelect() {
  Menu.options = 0;
  Menu.ballSelect = 1;
  Repaint();
  Settings.ballKind = 0;
  Physics.ballSizeSlider = float(kBallSizeDefault);
  Physics.ballSizeWanted = kBallSizeDefault;
  Physics.gravitySlider = Physics.gravity = StandardGravity();
  RebuildBallImages();
}

void CloseOptions() {
  Menu.options = 0;
  Menu.mainMenu = 1;
  RequestMenuPaint();
  DrawRectButtonPressed(kOkButton);
  // Keeps the pressed button in sight; the thread handles no other message for these 200 ms.
  plat::SleepMs(kPressMs);
}

// Only y is tested; each band on its own.
void ClickOptions(int y) {
  // Both limits are excluded: y 21 to 34 flips SOUND, 35 to 50 hits nothing. The bands do not
  // overlap, so one click does one thing at most.
  if (StrictlyBetween(20, y, 35)) ClickSwitch(OptionSwitch::Sound);
  if (StrictlyBetween(50, y, 65)) ClickSwitch(OptionSwitch::PromptForName);
  if (StrictlyBetween(80, y, 95)) ClickSwitch(OptionSwitch::BackgroundPicture);
  if (StrictlyBetween(110, y, 125)) ClickSwitch(OptionSwitch::FreezeBackground);
  if (StrictlyBetween(140, y, 155)) ClickSwitch(OptionSwitch::ShowShotZone);
  if (StrictlyBetween(230, y, 245)) OpenBallSelect();
  if (StrictlyBetween(170, y, 190)) {
    // Only raises the flag: the next paint draws the prompt, and AcceptHideKey lowers it again.
    Menu.hideKeyPrompt = 1;
    RequestMenuPaint();
  }
  if (StrictlyBetween(260, y, 290)) CloseOptions();
}

void DragSensitivity(int x, int y) {
  if (!(StrictlyBetween(200, y, 222) && StrictlyBetween(kTrackLeft, x, kTrackRight))) return;
  const float sensitivity = SensitivityAtSliderX(x);
  // The panel places its knob from the Settings copy, so writing only the Physics one would make
  // the knob jump back at the next paint.
  Physics.sensitivity = sensitivity;
  Settings.mouseSensitivity = sensitivity;
  DrawSlider(kSliderX, 200, x - kSliderX);
}

void DrawSwitchRow(const SwitchRow& row) {
  const bool on = *row.value != 0;
  // The picture holds both lamps side by side: lit at sx 0, unlit at sx 13.
  DrawPicture(12, row.lampY, kLampSize, kLampSize, Art.smallLight, on ? 0 : kLampSize, 0, plat::Rop::Copy);
  // A wide system font would run the label into its ON or OFF.
  DrawMenuTextWithin(row.label.x, row.label.y, row.label.colour, row.label.text, row.stateX - 3);
  DrawMenuText(row.stateX, row.stateY, on ? kOnColour : kOffColour, on ? "ON" : "OFF");
}

}  // namespace

// The shot zone needs the picture or the frozen background. Turning one of these off clears the
// zone only if the other is off too: picture 1, freeze 0, zone 1 becomes 0, 0, 0, but with freeze
// 1 the zone stays on. A refusal leaves all settings as they were.
OptionRefusal FlipOption(OptionSwitch option) {
  int& picture = Settings.backgroundPicture;
  int& freeze = Settings.freezeBackground;
  int& zone = Settings.showShotZone;
  switch (option) {
    case OptionSwitch::Sound: Settings.soundEffects = Settings.soundEffects != 0 ? 0 : 1; break;
    // Any nonzero value becomes 0, and 0 becomes exactly 1, the value the score-limit and standard
    // games screens test for.
    case OptionSwitch::PromptForName: Settings.promptForName = Settings.promptForName != 0 ? 0 : 1; break;
    case OptionSwitch::BackgroundPicture:
      if (picture != 0) {
        picture = 0;
        if (freeze == 0) zone = 0;
      } else if (Art.backPicture != nullptr) {
        picture = 1;
      } else {
        return OptionRefusal::PictureMissing;
      }
      break;
    case OptionSwitch::FreezeBackground:
      if (freeze != 0) {
        freeze = 0;
        if (picture == 0) zone = 0;
      } else {
        freeze = 1;
      }
      break;
    case OptionSwitch::ShowShotZone:
      if (zone != 0) {
        zone = 0;
      } else if (freeze != 0 || picture != 0) {
        zone = 1;
      } else {
        return OptionRefusal::ShotZoneNeedsBackground;
      }
      break;
  }
  return OptionRefusal::None;
}

// A refused code returns before anything changes, so an open prompt stays open.
bool AcceptHideKey(std::uintptr_t code) {
  if (code < kHideKeyFirst || code > kHideKeyLast) return false;
  // Where char is signed, codes above 127 are stored as negative numbers (176 as -80), so compare
  // the stored key as a char.
  Settings.hideKey = static_cast<char>(code);
  Menu.hideKeyPrompt = 0;
  RequestMenuPaint();
  return true;
}

float SensitivityAtSliderX(int x) { return SliderValue(x, Settings.mouseSensitivityMin, Settings.mouseSensitivityMax); }

// Gives a client x, with kSliderX added; DrawSlider takes the bare offset from the slider's left
// edge instead.
int SensitivityKnobX(float sensitivity) {
  return kSliderX + SliderKnob(sensitivity, Settings.mouseSensitivityMin, Settings.mouseSensitivityMax);
}

void DrawOptionsMenu() {
  if (Menu.options != 2) {
    MovePanel(kWidth, kHeight);
    Menu.options = 2;
  }
  DrawPanel(kWidth, kHeight);
  for (const SwitchRow& row : kSwitchRows) DrawSwitchRow(row);
  DrawHideKey(10, 170, {0, 25, 0});
  DrawMenuText(40, 170, kMenuBlack, "SET HIDE KEY");
  DrawSlider(kSliderX, 200,
             SliderKnob(Settings.mouseSensitivity, Settings.mouseSensitivityMin, Settings.mouseSensitivityMax));
  DrawMenuText(145, 197, kMenuBlack, "MOUSE");
  DrawMenuText(145, 209, kMenuBlack, "SENSITIVITY");
  DrawMenuText(40, 230, kMenuBlack, "SELECT BALL");
  // The mask clears the ball's pixels first, then Or lays the ball into the gap; in the other
  // order the mask would wipe out the ball.
  DrawPicture(12, 230, 20, 20, Art.smallBallMask, 0, 0, plat::Rop::AndNot);
  DrawPicture(12, 230, 20, 20, Art.smallBall, 0, 0, plat::Rop::Or);
  DrawRectButton(kOkButton);
}

bool HandleOptionsMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint:
      DrawOptionsMenu();
      // Drawn after the panel, which would otherwise cover it.
      if (Menu.hideKeyPrompt == 1) DrawHideKeyPrompt();
      FinishPaint();
      return true;
    case plat::MsgChar: AcceptHideKey(wParam); return true;
    case plat::MsgMouseMove:
      if (!LeftButtonAlone(wParam)) return false;
      StoreClick(lParam);
      DragSensitivity(Menu.clickX, Menu.clickY);
      return true;
    case plat::MsgLeftUp:
      StoreClick(lParam);
      ClickOptions(Menu.clickY);
      return true;
    default: return false;
  }
}
