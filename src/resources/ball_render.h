// Balls drawn by casting rays at a lit sphere whose surface turns with the
// cell: the spinning ball strips, and every other ball picture of the game.
#pragma once

#include <vector>

#include "platform/draw.h"
#include "resources/ball_surface.h"
#include "resources/canvas.h"

namespace res {

// Paints a ball of the given kind, turned by angle (radians, clockwise on the
// screen as it rolls right), centred at (cx, cy), anti-aliased at its edge.
void PaintBall(Canvas& canvas, float cx, float cy, float radius, BallKind kind, float angle);

// The same ball worked out apart from any canvas, for a canvas of the given
// scale: it needs nothing but its arguments, so it may be made on another
// thread while the rest of a picture is drawn, then painted in one go.
struct BallShades {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // physical pixels covered, x1 and y1 past the end
  std::vector<Rgb> colour;              // row-major over that block
  std::vector<float> hits;              // the share of each pixel the ball covers
};
BallShades ShadeBall(int scale, float cx, float cy, float radius, BallKind kind, float angle);
void PaintShades(Canvas& canvas, const BallShades& ball);

// A strip of 13 cells of size x size: cells 0..11 one full turn in steps of
// 30 degrees, cell 12 the white disc that masks them. The disc is the same
// set of pixels in every cell, and no ball pixel inside it is black.
plat::Bitmap* MakeBallStrip(BallKind kind, int size);
// Draws the physical rows top..bottom-1 of one cell of such a strip (made
// by MakeBitmap(13 * size, size)), so that a strip can be made a little at
// a time.
void DrawBallStripRows(plat::Bitmap* strip, BallKind kind, int cell, int top, int bottom);

// True for the pixels of a size x size cell that the ball covers.
bool InBallDisc(int x, int y, int size);

}  // namespace res
