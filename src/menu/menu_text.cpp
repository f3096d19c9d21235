/*
 * Draws text into the ball window through one shared helper that borrows the window's context,
 * selects font and colour, and gives the context back. Text with a right limit goes through a loop
 * that tries ever narrower copies of the font.
 */
#include "menu/menu_text.h"

#include "platform/window.h"
#include "state/windows.h"

namespace {

void DrawInFont(int x, int y, plat::Colour colour, const std::string& text, plat::Font* font, int right) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::SelectFont(dc, font);
  plat::SetTextColour(dc, colour);
  if (right > 0) {
    DrawTextWithin(dc, font, x, y, text, right);
  } else {
    plat::DrawTextAt(dc, x, y, text);
  }
  plat::ReleaseWindowDc(Windows.ball, dc);
}

}  // namespace

void DrawMenuText(int x, int y, plat::Colour colour, const std::string& text) {
  DrawInFont(x, y, colour, text, plat::SystemFont(), 0);
}

void DrawMenuTextWithin(int x, int y, plat::Colour colour, const std::string& text, int right) {
  DrawInFont(x, y, colour, text, plat::SystemFont(), right);
}

int DrawTextWithin(plat::Dc* dc, plat::Font* font, int x, int y, const std::string& text, int right) {
  if (x + plat::TextWidth(font, text) < right) return plat::DrawTextAt(dc, x, y, text);
  // Starts one below the font's average width, so 8 tries 7, then 6 and so on; width 1 is drawn
  // even if the text still reaches the limit.
  for (int width = plat::AverageCharWidth(font) - 1; width > 0; --width) {
    plat::Font* narrower = plat::MakeFontLike(font, width);
    if (narrower == nullptr) break;
    if (x + plat::TextWidth(narrower, text) < right || width == 1) {
      plat::SelectFont(dc, narrower);
      const int drawn = plat::DrawTextAt(dc, x, y, text);
      // The caller's font goes back into the context before the narrow copy is freed, since a font
      // must not be deleted while selected.
      plat::SelectFont(dc, font);
      plat::FreeFont(narrower);
      return drawn;
    }
    plat::FreeFont(narrower);
  }
  return plat::DrawTextAt(dc, x, y, text);
}

void DrawFontText(int x, int y, plat::Colour colour, const std::string& text, int height, int weight, bool underline) {
  plat::Font* font = plat::MakeFont("Courier New", height, 0, weight, underline);
  DrawInFont(x, y, colour, text, font, 0);
  plat::FreeFont(font);
}
