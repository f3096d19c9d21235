#include "menu/menu_framework.h"

#include <algorithm>

#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/menu.h"
#include "state/settings.h"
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
constexpr int kCollapseMs = 200;
constexpr int kSliderWidth = 120, kSliderHeight = 22, kKnobSize = 20;

// Copies part of a picture into a context by way of Art.workDC, giving the
// context back the bitmap it held.
void BlitPicture(plat::Dc* target, int x, int y, int w, int h, plat::Bitmap* picture, int sx, int sy, plat::Rop rop) {
  if (picture == nullptr || Art.workDC == nullptr) return;
  plat::Bitmap* held = plat::SelectBitmap(Art.workDC, picture);
  plat::Blit(target, x, y, w, h, Art.workDC, sx, sy, rop);
  plat::SelectBitmap(Art.workDC, held);
}

void BlitToWindow(int x, int y, int w, int h, plat::Bitmap* picture, int sx) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  BlitPicture(dc, x, y, w, h, picture, sx, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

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

void RequestMenuPaint() { plat::PostMsg(Windows.ball, plat::MsgPaint, 0, 0); }

void DrawPanelFrame(int left, int top, int right, int bottom) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::OutlineBox(dc, left, top, right, bottom, FrameColour(left));
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void DrawPanelFrameOnCanvas(int left, int top, int right, int bottom) {
  plat::OutlineBox(Art.canvasDC, left, top, right, bottom, FrameColour(left));
}

void DrawPanel(int width, int height) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::FillBox(dc, 1, 1, width - 1, height - 1, kPanelFill);
  plat::ReleaseWindowDc(Windows.ball, dc);
  // Dark red outside to bright red, and an almost black innermost line.
  for (int i = 0; i <= 4; ++i) DrawPanelFrame(i, i, width - i, height - i);
}

// Where a row label must end: a pixel inside the panel's five-line border.
int LabelRight() {
  const plat::Rect panel = plat::PopupRect(Windows.ball);
  return panel.right - panel.left - kBorderLines - 1;
}

void DrawRowButton(int row, const char* label) {
  BlitToWindow(10, RowIconY(row), kRowIconSize, kRowIconSize, Art.button1, 0);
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
  BlitToWindow(x, y, kRowIconSize, kRowIconSize, Art.button2, 0);
  if (Settings.soundEffects == 1) plat::PlayNamedSound("BUTTON");
  // The pause shows the pressed button, with or without sound.
  plat::SleepMs(kRowPressMs);
}

void DrawRectButton(const RectButton& button) {
  BlitToWindow(button.x, button.y, kButtonFaceWidth, kButtonFaceHeight, Art.buttonRect, 0);
  DrawFontText(button.captionX, button.captionY, kButtonCaption, button.caption, button.captionHeight, 600, false);
}

void DrawRectButtonPressed(const RectButton& button) {
  BlitToWindow(button.x, button.y, kButtonFaceWidth, kButtonFaceHeight, Art.buttonRect, kButtonFaceWidth);
  DrawFontText(button.captionX, button.captionY, kButtonCaptionPressed, button.caption, button.captionHeight, 600,
               false);
}

void DrawPageOkButton() { DrawRectButton({110, 260, "OK", 143, 265, 16}); }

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

void CollapsePanel() {
  plat::MovePopup(Windows.ball, 0, 0, 0, 0);
  plat::SleepMs(kCollapseMs);
}
