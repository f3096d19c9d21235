#include "menu/menu_framework.h"

#include <algorithm>

#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/game_sound.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

// The main menu's size decides which way the panel opens from the ball.
constexpr int kMainMenuWidth = 160;
constexpr int kMainMenuHeight = 300;
// Room kept to the right: the widest panel of this half is 310 wide.
constexpr int kWidestPanel = 310;
constexpr int kTopMargin = 10;

constexpr int kBorderLines = 5;
constexpr int kRowLabelX = 50;
constexpr int kRowLabelDown = 10;  // label below the icon's top
constexpr int kButtonFaceWidth = 85, kButtonFaceHeight = 30;
constexpr int kRowIconSize = 35;
constexpr int kRowPressMs = 300;
// The wait after a row menu asks for the next screen.
constexpr int kScreenSwitchMs = 100;
constexpr int kCollapseMs = 200;
constexpr int kSliderWidth = 120, kSliderHeight = 22, kKnobSize = 20;

// Copies part of a picture into a context.
void BlitPicture(plat::Dc* target, int x, int y, int w, int h, const plat::Bitmap* picture, int sx, int sy,
                 plat::Rop rop) {
  if (picture == nullptr) return;
  plat::Dc* source = plat::MakeMemoryDc();
  plat::SelectPicture(source, picture);
  plat::Blit(target, x, y, w, h, source, sx, sy, rop);
  plat::FreeDc(source);
}

// One line of a border: its red follows the line's left edge, so a box
// away from the window's left edge has other shades than the panel's.
plat::Colour FrameColour(int left) { return {(120 + 40 * left) % 256, 24, 24}; }

}  // namespace

void PlacePanelCorner() {
  const int halfW = Court.workRight / 2;
  const int halfH = Court.workBottom / 2;
  const int bx = Ball.windowX, by = Ball.windowY;
  int x = Menu.panelX, y = Menu.panelY;
  // A ball exactly on a half line matches no quarter: the last corner stays.
  if (bx < halfW && by < halfH) {
    x = bx, y = by;
  } else if (bx > halfW && by > halfH) {
    x = bx - kMainMenuWidth, y = by - kMainMenuHeight;
  } else if (bx < halfW && by > halfH) {
    x = bx, y = by - kMainMenuHeight;
  } else if (bx > halfW && by < halfH) {
    x = bx - kMainMenuWidth, y = by;
  }
  if (y < kTopMargin) y = kTopMargin;
  if (x > Court.workRight - kWidestPanel) x = Court.workRight - kWidestPanel;
  Menu.panelX = x;
  Menu.panelY = y;
}

void MovePanel(int width, int height) {
  // The shared corner can leave a tall panel off the bottom or a panel from a
  // ball at the left edge off the left: move it in, top-left winning.
  const int x = std::max(std::min(Menu.panelX, Court.workRight - width), 0);
  const int y = std::max(std::min(Menu.panelY, Court.workBottom - height), 0);
  plat::MovePopup(Windows.ball, x, y, width, height);
}

void StorePointer(std::intptr_t lParam) {
  Menu.mouseX = plat::PositionX(lParam);
  Menu.mouseY = plat::PositionY(lParam);
}

void StoreClick(std::intptr_t lParam) {
  Menu.clickX = plat::PositionX(lParam);
  Menu.clickY = plat::PositionY(lParam);
}

void RequestMenuPaint() { plat::PostMsg(Windows.ball, plat::MsgPaint, 0, 0); }

void SwitchScreen(int* from, int* to) {
  *from = 0;
  *to = 1;
  RequestMenuPaint();
  plat::SleepMs(kScreenSwitchMs);
}

void FinishPaint() { plat::ValidatePopup(Windows.ball); }

void DrawPicture(int x, int y, int w, int h, const plat::Bitmap* picture, int sx, int sy, plat::Rop rop) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  BlitPicture(dc, x, y, w, h, picture, sx, sy, rop);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void DrawBorder(int left, int top, int right, int bottom) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  for (int i = 0; i < kBorderLines; ++i) {
    plat::OutlineBox(dc, left + i, top + i, right - i, bottom - i, FrameColour(left + i));
  }
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void DrawBorderOnCanvas(int left, int top, int right, int bottom) {
  for (int i = 0; i < kBorderLines; ++i) {
    plat::OutlineBox(Art.canvasDC, left + i, top + i, right - i, bottom - i, FrameColour(left + i));
  }
}

void DrawPanel(int width, int height) { DrawBox(0, 0, width, height); }

void DrawBox(int left, int top, int right, int bottom) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::FillBox(dc, left, top, right, bottom, kPanelFill);
  plat::ReleaseWindowDc(Windows.ball, dc);
  DrawBorder(left, top, right, bottom);
}

// Where a row label must end: a pixel inside the panel's five-line border.
int LabelRight() {
  const plat::Rect panel = plat::PopupRect(Windows.ball);
  return panel.right - panel.left - kBorderLines - 1;
}

void DrawRowButton(int row, const char* label) {
  DrawPicture(10, RowIconY(row), kRowIconSize, kRowIconSize, Art.button1, 0, 0, plat::Rop::Copy);
  DrawMenuTextWithin(kRowLabelX, RowIconY(row) + kRowLabelDown, kMenuBlack, label, LabelRight());
}

void SelectRow(int row, const char* label) {
  DrawMenuTextWithin(kRowLabelX, RowIconY(row) + kRowLabelDown, kRowLabelPressed, label, LabelRight());
  PressRowButton(10, RowIconY(row));
}

void DrawRowMenu(int width, int height, const MenuRow rows[], int count) {
  MovePanel(width, height);
  DrawPanel(width, height);
  for (int i = 0; i < count; ++i) DrawRowButton(rows[i].row, rows[i].label);
}

void ClickRowMenu(std::intptr_t lParam, const MenuRow rows[], int count, void (*run)(int entry)) {
  StorePointer(lParam);
  for (int i = 0; i < count; ++i) {
    if (!StrictlyBetween(rows[i].bandLow, Menu.mouseY, rows[i].bandHigh)) continue;
    SelectRow(rows[i].row, rows[i].label);
    run(i);
  }
}

void PressRowButton(int x, int y) {
  DrawPicture(x, y, kRowIconSize, kRowIconSize, Art.button2, 0, 0, plat::Rop::Copy);
  PlayGameSound("BUTTON");
  // The pause shows the pressed button, with or without sound.
  plat::SleepMs(kRowPressMs);
}

void DrawButton(const plat::Bitmap* faces, const RectButton& button, bool pressed) {
  DrawPicture(button.x, button.y, kButtonFaceWidth, kButtonFaceHeight, faces, pressed ? kButtonFaceWidth : 0, 0,
              plat::Rop::Copy);
  DrawCaption(button.captionX, button.captionY, pressed ? kButtonCaptionPressed : kButtonCaption, button.caption,
              button.captionHeight);
}

void DrawRectButton(const RectButton& button) { DrawButton(Art.buttonRect, button, false); }

void DrawRectButtonPressed(const RectButton& button) { DrawButton(Art.buttonRect, button, true); }

void DrawCaption(int x, int y, plat::Colour colour, const char* text, int height) {
  DrawFontText(x, y, colour, text, height, 600, false);
}

void DrawSlider(int x, int y, int knob) {
  plat::Dc* canvas = Art.canvasDC;
  if (canvas == nullptr) return;
  plat::FillBox(canvas, 0, 0, 499, 500, kMenuBlack);
  plat::SetTextColour(canvas, kMenuBlack);
  BlitPicture(canvas, 0, 0, kSliderWidth, kSliderHeight, Art.slider, 0, 0, plat::Rop::Copy);
  // Mask first, then the knob: the track shows around the round knob.
  BlitPicture(canvas, knob - kKnobSize / 2, 1, kKnobSize, kKnobSize, Art.smallBallMask, 0, 0, plat::Rop::AndNot);
  BlitPicture(canvas, knob - kKnobSize / 2, 1, kKnobSize, kKnobSize, Art.smallBall, 0, 0, plat::Rop::Or);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, x, y, kSliderWidth, kSliderHeight, canvas, 0, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

int SliderKnob(float value, float left, float right) {
  const float part = std::clamp((value - left) / (right - left), 0.0f, 1.0f);
  return int(part * float(kSliderTrackSpan) + float(kTrackLeft)) - kSliderX;
}

float SliderValue(int pointerX, float left, float right) {
  const int step = pointerX - kTrackLeft;
  return left + float(step) * (right - left) / float(kSliderTrackSpan);
}

void CollapsePanel(void (*meanwhile)()) {
  plat::MovePopup(Windows.ball, 0, 0, 0, 0);
  if (!meanwhile) {
    plat::SleepMs(kCollapseMs);
    return;
  }
  const std::uint32_t until = plat::TickCount() + kCollapseMs;
  plat::SleepMs(0);  // the move reaches the screen first
  meanwhile();
  plat::WaitUntilTick(until);
}
