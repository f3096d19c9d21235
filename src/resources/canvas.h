// An anti-aliased painting surface for the picture makers. Colours are kept
// premultiplied by their coverage over a black ground, so a finished canvas
// is at once the picture a mask-then-OR drawing shows.
//
// A canvas is sized in game pixels and holds scale x scale physical pixels
// for each; shapes are given in game pixels and sampled at every physical
// pixel, so a picture made at scale 2 is sharp, not enlarged.
#pragma once

#include <vector>

#include "platform/draw.h"
#include "resources/colour.h"

namespace res {

struct Canvas {
  int width = 0, height = 0;  // game pixels
  int scale = 1;
  std::vector<Rgb> colour;   // premultiplied, physical pixels row by row
  std::vector<float> cover;  // 0 = nothing painted, 1 = solid
  int PixelWidth() const { return width * scale; }
  int PixelHeight() const { return height * scale; }
};

Canvas MakeCanvas(int width, int height);  // at the drawing scale
Canvas MakeCanvas(int width, int height, int scale);
// Paints colour over the physical pixel (px, py) with the given coverage (0..1).
void Paint(Canvas& canvas, int px, int py, Rgb colour, float coverage);
// Fills the whole canvas solidly.
void Flood(Canvas& canvas, Rgb colour);

// Fills a shape given by its signed distance in game pixels (negative
// inside), evaluated at the centres of the physical pixels within the box
// [x0, x1) x [y0, y1) of game pixels. The colour may vary over the shape;
// the edge is one physical pixel of smooth coverage.
template <class Distance, class Fill>
void FillShape(Canvas& canvas, int x0, int y0, int x1, int y1, Distance distance, Fill fill, float opacity = 1) {
  const int n = canvas.scale;
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > canvas.width) x1 = canvas.width;
  if (y1 > canvas.height) y1 = canvas.height;
  const float toGame = 1.0f / float(n);
  for (int y = y0 * n; y < y1 * n; ++y)
    for (int x = x0 * n; x < x1 * n; ++x) {
      float px = (x + 0.5f) * toGame, py = (y + 0.5f) * toGame;
      float coverage = Clamp01(0.5f - distance(px, py) * float(n));
      if (coverage > 0) Paint(canvas, x, y, fill(px, py), coverage * opacity);
    }
}

// Signed distances (pixels) of the common shapes.
float CircleDistance(float px, float py, float cx, float cy, float radius);
float BoxDistance(float px, float py, float left, float top, float right, float bottom, float cornerRadius);
float EllipseDistance(float px, float py, float cx, float cy, float rx, float ry);
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by, float halfWidth);

// A stroke along a line segment, anti-aliased.
void StrokeLine(Canvas& canvas, float ax, float ay, float bx, float by, float width, Rgb colour, float opacity = 1);

// How the finished canvas becomes a picture.
enum class Edges {
  Solid,   // every pixel as painted, black where nothing was painted
  Cutout,  // for masked drawing: faint edge pixels become black ("nothing"),
           // the rest keep their colour, only slightly darkened
};
plat::Bitmap* ToBitmap(const Canvas& canvas, Edges edges);
// Copies a canvas into a bigger one of the same scale with its top-left
// corner at (x, y), in game pixels.
void PlaceCanvas(Canvas& into, const Canvas& block, int x, int y);

}  // namespace res
