// An anti-aliased painting surface for the picture makers. Colours are kept
// premultiplied by their coverage over a black ground, so a finished canvas
// is at once the picture a mask-then-OR drawing shows.
#pragma once

#include <vector>

#include "platform/draw.h"
#include "resources/colour.h"

namespace res {

struct Canvas {
  int width = 0, height = 0;
  std::vector<Rgb> colour;    // premultiplied
  std::vector<float> cover;   // 0 = nothing painted, 1 = solid
};

Canvas MakeCanvas(int width, int height);
// Paints colour over the pixel with the given coverage (0..1).
void Paint(Canvas& canvas, int x, int y, Rgb colour, float coverage);
// Fills the whole canvas solidly.
void Flood(Canvas& canvas, Rgb colour);

// Fills a shape given by its signed distance in pixels (negative inside),
// evaluated at pixel centres within the box [x0, x1) x [y0, y1). The colour
// may vary over the shape; the edge is one pixel of smooth coverage.
template <class Distance, class Fill>
void FillShape(Canvas& canvas, int x0, int y0, int x1, int y1, Distance distance, Fill fill, float opacity = 1) {
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > canvas.width) x1 = canvas.width;
  if (y1 > canvas.height) y1 = canvas.height;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float coverage = Clamp01(0.5f - distance(px, py));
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
  Solid,    // every pixel as painted, black where nothing was painted
  Cutout,   // for masked drawing: faint edge pixels become black ("nothing"),
            // the rest keep their colour, only slightly darkened
};
plat::Bitmap* ToBitmap(const Canvas& canvas, Edges edges);
// Copies a finished picture block into a bigger picture at (x, y).
void PlaceBitmap(plat::Bitmap& into, const plat::Bitmap& block, int x, int y);

}  // namespace res
