// The 17-pixel Courier lines of the help menu and its pages.
#pragma once

#include <string>

#include "platform/draw.h"

// The longest question and page lines have 36 characters. At the font's
// natural 9-pixel advance they would run over the right border of the
// 305-pixel panel, so the help lines are set 8 pixels a character.
constexpr int kHelpTextHeight = 17;
constexpr int kHelpTextCharWidth = 8;
constexpr int kHelpTextWeight = 500;

void DrawHelpText(int x, int y, plat::Colour colour, const std::string& text, bool underline);
