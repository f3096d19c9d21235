#include "menu/confirm_boxes.h"

#include <string>

#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "menu/panel_pieces.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/settings.h"
#include "state/windows.h"

namespace {

constexpr plat::Colour kBoxFill{255, 255, 246};
constexpr plat::Colour kBlack{0, 0, 0};
constexpr plat::Colour kCaption{234, 244, 38};
constexpr std::uint32_t kRefusalMs = 3000;

void FillWindowBox(int left, int top, int right, int bottom) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::FillBox(dc, left, top, right, bottom, kBoxFill);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

// Five border lines, each inset one more pixel than the last.
void DrawBoxBorder(int left, int top, int right, int bottom) {
  for (int i = 0; i < 5; ++i) {
    DrawPanelFrame(left + i, top + i, right - i, bottom - i);
  }
}

// A box filled and bordered at (x, y) with its two lines of text.
void DrawMessageBox(int x, int y, int width, int height, const PanelText& first, const PanelText& second) {
  FillWindowBox(x, y, x + width, y + height);
  DrawBoxBorder(x, y, x + width, y + height);
  // Inside the box's own five-line border.
  for (const PanelText& line : {first, second}) {
    DrawMenuTextWithin(x + line.x, y + line.y, line.colour, line.text, x + width - 5);
  }
}

}  // namespace

void DrawHideKey(int x, int y, plat::Colour colour) {
  // A pixel smaller and three lower than the letter's cell would otherwise
  // stand, so that its ascenders and descenders stay on the key's face.
  DrawPicture(x, y, 20, 18, Art.key, 0, 0, plat::Rop::Copy);
  DrawFontText(x + 6, y + 1, colour, std::string(1, Settings.hideKey), 14, 500, false);
}

void DrawConfirmBox(int x, int y) {
  FillWindowBox(x, y, x + 200, y + 80);
  DrawBoxBorder(x, y, x + 200, y + 80);
  DrawMenuText(x + 50, y + 10, kBlack, "Are You Sure");
  DrawButtonFace(Art.buttonRect, x + 10, y + 40, false);
  DrawButtonFace(Art.buttonRect, x + 105, y + 40, false);
  DrawFontText(x + 37, y + 45, kCaption, "Yes", 16, 600, false);
  DrawFontText(x + 138, y + 45, kCaption, "No", 16, 600, false);
}

void DrawHideKeyPrompt() {
  // The fill leaves the border's outer lines bare only at the top and left.
  FillWindowBox(25, 25, 215, 145);
  DrawBoxBorder(20, 20, 215, 145);
  DrawMenuText(30, 40, kBlack, "CURRENT HIDE KEY IS :");
  DrawHideKey(105, 65, {0, 50, 0});
  DrawMenuText(30, 100, {0, 100, 0}, "SELECT NEW HIDE KEY");
}

void ShowPictureMissing(int x, int y) {
  DrawMessageBox(x, y, 215, 60, {30, 10, kBlack, "Can't find Picture File!!"},
                 {30, 30, kBlack, "Require a BACK.BMP file"});
  plat::SleepMs(kRefusalMs);
  RequestMenuPaint();
}

void ShowShotZoneRefused(int x, int y) {
  DrawMessageBox(x, y, 232, 60, {25, 10, kBlack, "Need a Frozen or Pictured"},
                 {8, 25, kBlack, "Background to Display Shot Zone"});
  plat::SleepMs(kRefusalMs);
  RequestMenuPaint();
}
