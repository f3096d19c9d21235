#include "menu/menu_text.h"

#include "platform/window.h"
#include "state/windows.h"

namespace {

void DrawInFont(int x, int y, plat::Colour colour, const std::string& text, plat::Font* font) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::SelectFont(dc, font);
  plat::SetTextColour(dc, colour);
  plat::DrawTextAt(dc, x, y, text);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

}  // namespace

void DrawMenuText(int x, int y, plat::Colour colour, const std::string& text) {
  DrawInFont(x, y, colour, text, plat::SystemFont());
}

void DrawFontText(int x, int y, plat::Colour colour, const std::string& text, int height, int weight, bool underline) {
  plat::Font* font = plat::MakeFont("Courier New", height, 0, weight, underline);
  DrawInFont(x, y, colour, text, font);
  plat::FreeFont(font);
}
