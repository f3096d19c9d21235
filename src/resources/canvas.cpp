// Painting with coverage, the distance functions and the export to pictures.
#include "resources/canvas.h"

#include <algorithm>
#include <cmath>

namespace res {

// Shapes reach a canvas through FillShape, which turns a signed distance into coverage and hands
// each pixel to Paint; ToBitmap then makes the opaque picture. Order matters: Paint blends over
// what is already there, while Flood and PlaceCanvas overwrite it. Distances and strokes are in
// game pixels, but Paint takes physical ones. The colour and cover vectors share one row-major
// index, so their lengths must stay equal.
Canvas MakeCanvas(int width, int height) { return MakeCanvas(width, height, plat::DrawScale()); }

Canvas MakeCanvas(int width, int height, int scale) {
  Canvas canvas;
  canvas.width = width;
  canvas.height = height;
  canvas.scale = scale;
  std::size_t pixels = std::size_t(canvas.PixelWidth()) * std::size_t(canvas.PixelHeight());
  canvas.colour.assign(pixels, Rgb{});
  canvas.cover.assign(pixels, 0.0f);
  return canvas;
}

void Paint(Canvas& canvas, int px, int py, Rgb colour, float coverage) {
  // Callers such as PaintShades pass unclipped positions, so a ball may hang over the canvas edge.
  if (px < 0 || py < 0 || px >= canvas.PixelWidth() || py >= canvas.PixelHeight() || coverage <= 0) return;
  coverage = std::min(coverage, 1.0f);
  std::size_t i = std::size_t(py) * std::size_t(canvas.PixelWidth()) + std::size_t(px);
  // Colour and cover blend by the same rule, which keeps colour premultiplied: white at coverage
  // 0.5 on an empty pixel leaves both at 0.5, and a second such coat leaves both at 0.75.
  canvas.colour[i] = canvas.colour[i] * (1 - coverage) + colour * coverage;
  canvas.cover[i] = canvas.cover[i] * (1 - coverage) + coverage;
}

void Flood(Canvas& canvas, Rgb colour) {
  std::fill(canvas.colour.begin(), canvas.colour.end(), colour);
  std::fill(canvas.cover.begin(), canvas.cover.end(), 1.0f);
}

float CircleDistance(float px, float py, float cx, float cy, float radius) {
  return std::hypot(px - cx, py - cy) - radius;
}

float BoxDistance(float px, float py, float left, float top, float right, float bottom, float cornerRadius) {
  float cx = (left + right) / 2, cy = (top + bottom) / 2;
  // Half extents of the box shrunk by the corner radius, which the return adds back as rounding:
  // 82 by 27 with radius 8 gives 33 and 5.5. A radius above half the shorter side would turn one
  // negative.
  float hx = (right - left) / 2 - cornerRadius, hy = (bottom - top) / 2 - cornerRadius;
  float dx = std::fabs(px - cx) - hx, dy = std::fabs(py - cy) - hy;
  // hypot(d, 0) is d exactly: only at a corner is the root taken.
  float outside = dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, 0.0f) + std::max(dy, 0.0f);
  float inside = std::min(std::max(dx, dy), 0.0f);
  return outside + inside - cornerRadius;
}

float EllipseDistance(float px, float py, float cx, float cy, float rx, float ry) {
  // Distance to the ellipse scaled by the gradient: exact enough for edges.
  float dx = (px - cx) / rx, dy = (py - cy) / ry;
  float f = std::sqrt(dx * dx + dy * dy);
  // At the centre the division by f below would be 0/0; the nearest edge is the shorter radius
  // away.
  if (f == 0) return -std::min(rx, ry);
  float gx = dx / rx, gy = dy / ry;
  float g = std::sqrt(gx * gx + gy * gy) / f;
  return (f - 1) / g;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by, float halfWidth) {
  float vx = bx - ax, vy = by - ay;
  float len2 = vx * vx + vy * vy;
  // Clamping to the ends gives the stroke round caps; a segment of no length becomes a disc.
  float t = len2 > 0 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - (ax + t * vx), py - (ay + t * vy)) - halfWidth;
}

void StrokeLine(Canvas& canvas, float ax, float ay, float bx, float by, float width, Rgb colour, float opacity) {
  // Room for the half width and the soft edge, so the box never cuts the stroke.
  float pad = width + 2;
  int x0 = int(std::floor(std::min(ax, bx) - pad)), x1 = int(std::ceil(std::max(ax, bx) + pad));
  int y0 = int(std::floor(std::min(ay, by) - pad)), y1 = int(std::ceil(std::max(ay, by) + pad));
  FillShape(
      canvas, x0, y0, x1, y1, [&](float px, float py) { return SegmentDistance(px, py, ax, ay, bx, by, width / 2); },
      [&](float, float) { return colour; }, opacity);
}

plat::Bitmap* ToBitmap(const Canvas& canvas, Edges edges) {
  plat::Bitmap* bitmap = plat::MakeBitmap(canvas.width, canvas.height, canvas.scale);
  for (std::size_t i = 0; i < bitmap->pixels.size(); ++i) {
    Rgb c = canvas.colour[i];
    float a = canvas.cover[i];
    if (edges == Edges::Cutout) {
      if (a < 0.35f) {
        c = Rgb{};
      } else if (a < 1) {
        // White at cover 0.5 is stored as 0.5 and comes out near 0.81; dividing by the cover
        // itself would restore full white.
        c = c * (1.0f / std::pow(a, 0.7f));  // keep most of the colour: no grey halo
      }
    }
    plat::Colour bytes = ToColour(c);
    // A painted pixel must never come out black, which would read as "nothing".
    if (edges == Edges::Cutout && a >= 0.35f && bytes.r + bytes.g + bytes.b == 0) bytes = {4, 4, 4};
    bitmap->pixels[i] = plat::OpaquePixel(bytes);
  }
  return bitmap;
}

void PlaceCanvas(Canvas& into, const Canvas& block, int x, int y) {
  const int n = into.scale;
  for (int row = 0; row < block.PixelHeight(); ++row)
    for (int col = 0; col < block.PixelWidth(); ++col) {
      int tx = x * n + col, ty = y * n + row;
      if (tx < 0 || ty < 0 || tx >= into.PixelWidth() || ty >= into.PixelHeight()) continue;
      std::size_t from = std::size_t(row) * std::size_t(block.PixelWidth()) + std::size_t(col);
      std::size_t to = std::size_t(ty) * std::size_t(into.PixelWidth()) + std::size_t(tx);
      // Replaces rather than blends, so unpainted block pixels erase what lay beneath.
      into.colour[to] = block.colour[from];
      into.cover[to] = block.cover[from];
    }
}

}  // namespace res
