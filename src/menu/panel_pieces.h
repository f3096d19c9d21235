// Small pieces shared by the panels of the options, names, high-score and
// ball screens: pictures copied into the ball window, the rectangular
// buttons' faces and the pointer position of a click.
#pragma once

#include <cstdint>

#include "platform/draw.h"

// Copies a w x h block at (sx, sy) of a picture to the ball window at (x, y).
// The picture is lent to Art.workDC for the copy; a null picture draws nothing.
void DrawPicture(int x, int y, int w, int h, const plat::Bitmap* picture, int sx, int sy, plat::Rop rop);

// The normal (left half) or pressed (right half) 85 x 30 face of a
// two-faced button picture ("BUTTONRT", "BUTTONR2") at (x, y).
void DrawButtonFace(const plat::Bitmap* picture, int x, int y, bool pressed);

// Keeps the client position of a mouse message in Menu.clickX, Menu.clickY.
void StoreClick(std::intptr_t lParam);

// The end of a paint: what the routine drew is the whole panel, so nothing
// of the window is left to repaint.
void FinishPaint();

// A text of a panel's layout: client position, colour, the text itself.
struct PanelText {
  int x, y;
  plat::Colour colour;
  const char* text;
};
