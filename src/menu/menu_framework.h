// What every panel of the menus is made of: placement on the desktop, the
// panel background and boxes, pictures, circular row buttons, rectangular
// buttons, sliders, the pointer of a mouse message and the small waits that
// let a press be seen.
#pragma once

#include <cstdint>

#include "platform/draw.h"
#include "platform/messages.h"

// Colours shared by the panels.
constexpr plat::Colour kMenuBlack{0, 0, 0};
constexpr plat::Colour kRowLabelPressed{224, 118, 137};
constexpr plat::Colour kButtonCaption{234, 244, 38};
constexpr plat::Colour kButtonCaptionPressed{100, 100, 100};
constexpr plat::Colour kPanelFill{255, 255, 246};

// Every hit test of the menus is strict on both ends.
constexpr bool StrictlyBetween(int low, int value, int high) { return low < value && value < high; }
// A mouse move drags a slider only with the left button alone held: any
// other button or a modifier key moves nothing.
constexpr bool LeftButtonAlone(std::uintptr_t keys) { return keys == plat::kLeftButton; }

// Panel corner from the ball window's place: the main menu opens beside the
// ball, towards the middle of the work area. Stores Menu.panelX/panelY.
void PlacePanelCorner();
// Moves the ball window onto a width x height panel at the shared corner,
// moved in as far as needed to lie inside the work area.
void MovePanel(int width, int height);
// Takes the client position of a mouse message into Menu.mouseX/mouseY.
void StorePointer(std::intptr_t lParam);
// The same into Menu.clickX/clickY, where the options, names, high-score,
// game-over, instructions, score-limit and ball screens keep it.
void StoreClick(std::intptr_t lParam);
// Asks the ball window to repaint the current screen.
void RequestMenuPaint();
// A row menu hands over to another screen: `from`'s flag goes, `to`'s is
// set, the new screen's paint is asked for, and the menu waits a moment.
void SwitchScreen(int* from, int* to);
// The end of a paint: what the routine drew is the whole panel, so nothing
// of the window is left to repaint.
void FinishPaint();

// A text of a panel's layout: client position, colour, the text itself.
struct PanelText {
  int x, y;
  plat::Colour colour;
  const char* text;
};

// Copies a w x h block at (sx, sy) of a picture to the ball window at (x, y).
// The picture is lent to Art.workDC for the copy; a null picture draws nothing.
void DrawPicture(int x, int y, int w, int h, const plat::Bitmap* picture, int sx, int sy, plat::Rop rop);

// Background and five-line border of a width x height panel.
void DrawPanel(int width, int height);
// A box of the panel's fill and border inside the ball window, right and
// bottom exclusive.
void DrawBox(int left, int top, int right, int bottom);
// The panels' five-line border alone, right and bottom exclusive: at the
// window's left edge dark red outside to bright red and an almost black
// innermost line; each line's red follows its left edge.
void DrawBorder(int left, int top, int right, int bottom);
// The same border drawn into the off-screen canvas.
void DrawBorderOnCanvas(int left, int top, int right, int bottom);

// Circular row buttons: row k has its icon at (10, 10 + 40k).
constexpr int RowIconY(int row) { return 10 + 40 * row; }
void DrawRowButton(int row, const char* label);
// Pressed feedback of a selected row: the label recoloured, then the press.
void SelectRow(int row, const char* label);

// One entry of a row menu and its y band (x is never tested).
struct MenuRow {
  int row;  // icon at (10, 10 + 40 row)
  const char* label;
  int bandLow, bandHigh;
};
// The panel at the shared corner with its row buttons.
void DrawRowMenu(int width, int height, const MenuRow rows[], int count);
// A button-up on a row menu: every band is tested with the same y, each on
// its own; a hit gives the pressed feedback and then runs the entry.
void ClickRowMenu(std::intptr_t lParam, const MenuRow rows[], int count, void (*run)(int entry));
// The pressed icon, the click sound when sound is on, and a 300 ms pause.
void PressRowButton(int x, int y);

// A rectangular button's face (normal or pressed) with its caption.
struct RectButton {
  int x, y;  // face's top-left corner
  const char* caption;
  int captionX, captionY;
  int captionHeight = 16;  // 14 on the customize screen
};
// The normal (left half) or pressed (right half) 85 x 30 face of a
// two-faced button picture with the caption over it.
void DrawButton(const plat::Bitmap* faces, const RectButton& button, bool pressed);
// The same on the panels' button picture, "BUTTONRT".
void DrawRectButton(const RectButton& button);
void DrawRectButtonPressed(const RectButton& button);
// A caption in the buttons' semibold type, of the given pixel height.
void DrawCaption(int x, int y, plat::Colour colour, const char* text, int height);
// OK at the foot of the help menu and its pages.
constexpr RectButton kPageOkButton{110, 260, "OK", 143, 265};

// A 120 x 22 slider at client (x, y) with the knob centred on track x = knob.
void DrawSlider(int x, int y, int knob);
// The knob's centre runs along the track from 11 to 109 pixels right of the
// slider's left edge. Most sliders stand at client x 10, so a drag there
// moves the knob for pointer x strictly inside kTrackLeft..kTrackRight.
constexpr int kSliderTrackStart = 11, kSliderTrackSpan = 98;
constexpr int kSliderX = 10;
constexpr int kTrackLeft = kSliderX + kSliderTrackStart, kTrackRight = kTrackLeft + kSliderTrackSpan;
// The slider mapping for a slider at kSliderX: the knob's track x for a
// value between the two ends (a value outside them shows at the nearer end),
// and the value a drag at pointer x gives, which never reaches either end.
int SliderKnob(float value, float left, float right);
float SliderValue(int pointerX, float left, float right);

// Shrinks the ball window to nothing and lets the desktop under it repaint;
// `meanwhile`, if given, runs during that wait, once the window has gone
// from the screen.
void CollapsePanel(void (*meanwhile)() = nullptr);
