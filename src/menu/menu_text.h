// Text drawn straight into the ball window, top-left at a client point, with
// a transparent background.
#pragma once

#include <string>

#include "platform/draw.h"

// In the system font.
void DrawMenuText(int x, int y, plat::Colour colour, const std::string& text);
// In "Courier New" of the given pixel height, weight (400 normal, 600
// semibold, 700 bold, 900 black) and underline; the font lives for the call.
void DrawFontText(int x, int y, plat::Colour colour, const std::string& text, int height, int weight, bool underline);

// Texts that may be too long for their place (names, and lines that only
// just fit): drawn in the context's font, already selected and passed as
// `font`, or, where they would reach `right` (exclusive), in that font made
// narrower until they end before it. Place and colour stay.
int DrawTextWithin(plat::Dc* dc, plat::Font* font, int x, int y, const std::string& text, int right);
// The same in the system font, straight into the ball window.
void DrawMenuTextWithin(int x, int y, plat::Colour colour, const std::string& text, int right);
