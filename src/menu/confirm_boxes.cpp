#include "menu/confirm_boxes.h"

#include <string>

#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/settings.h"
#include "state/windows.h"

namespace {

constexpr std::uint32_t kRefusalMs = 3000;

// A box filled and bordered at (x, y) with its two lines of text.
void DrawMessageBox(int x, int y, int width, int height, const PanelText& first, const PanelText& second) {
  DrawBox(x, y, x + width, y + height);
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
  DrawBox(x, y, x + 200, y + 80);
  DrawMenuText(x + 50, y + 10, kMenuBlack, "Are You Sure");
  DrawRectButton({x + 10, y + 40, "Yes", x + 37, y + 45});
  DrawRectButton({x + 105, y + 40, "No", x + 138, y + 45});
}

void DrawHideKeyPrompt() {
  DrawBox(20, 20, 215, 145);
  DrawMenuText(30, 40, kMenuBlack, "CURRENT HIDE KEY IS :");
  DrawHideKey(105, 65, {0, 50, 0});
  DrawMenuText(30, 100, {0, 100, 0}, "SELECT NEW HIDE KEY");
}

void ShowPictureMissing(int x, int y) {
  DrawMessageBox(x, y, 215, 60, {30, 10, kMenuBlack, "Can't find Picture File!!"},
                 {30, 30, kMenuBlack, "Require a BACK.BMP file"});
  plat::SleepMs(kRefusalMs);
  RequestMenuPaint();
}

void ShowShotZoneRefused(int x, int y) {
  DrawMessageBox(x, y, 232, 60, {25, 10, kMenuBlack, "Need a Frozen or Pictured"},
                 {8, 25, kMenuBlack, "Background to Display Shot Zone"});
  plat::SleepMs(kRefusalMs);
  RequestMenuPaint();
}
