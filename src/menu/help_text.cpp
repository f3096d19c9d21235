/*
 * Draws one line of help text straight into the ball window, with a font made and freed within the
 * call.
 */
#include "menu/help_text.h"

#include "platform/window.h"
#include "state/windows.h"

namespace {

plat::Font* MakeHelpFont(bool underline) {
  return plat::MakeFont("Courier New", kHelpTextHeight, kHelpTextCharWidth, kHelpTextWeight, underline);
}

}  // namespace

void DrawHelpText(int x, int y, plat::Colour colour, const std::string& text, bool underline) {
  plat::Font* font = MakeHelpFont(underline);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::SelectFont(dc, font);
  plat::SetTextColour(dc, colour);
  plat::DrawTextAt(dc, x, y, text);
  // The font must leave the context before it is freed below.
  plat::SelectFont(dc, nullptr);
  plat::ReleaseWindowDc(Windows.ball, dc);
  plat::FreeFont(font);
}
