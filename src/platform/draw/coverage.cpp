// Glyph coverage laid into a surface: the one way text meets our pixels,
// whichever rasteriser made the coverage.
#include "platform/draw/dc.h"

namespace plat {

namespace {

void BlendPixel(Pixel& pixel, Colour colour, int coverage) {
  if (coverage <= 0) return;
  if (!IsOpaque(pixel)) {
    // Nothing to blend with under a see-through pixel: ink it where the
    // glyph covers at least half.
    if (coverage >= 128) pixel = OpaquePixel(colour);
    return;
  }
  int r = int((pixel >> 16) & 255), g = int((pixel >> 8) & 255), b = int(pixel & 255);
  r += (colour.r - r) * coverage / 255;
  g += (colour.g - g) * coverage / 255;
  b += (colour.b - b) * coverage / 255;
  pixel = OpaquePixel({r, g, b});
}

}  // namespace

void LayCoverage(Bitmap* surface, int x, int y, const unsigned char* coverage, int width, int height, Colour colour) {
  for (int row = 0; row < height; ++row) {
    int py = y + row;
    if (py < 0 || py >= surface->PixelHeight()) continue;
    for (int col = 0; col < width; ++col) {
      int px = x + col;
      if (px < 0 || px >= surface->PixelWidth()) continue;
      BlendPixel(surface->PixelAt(px, py), colour, coverage[std::size_t(row) * std::size_t(width) + std::size_t(col)]);
    }
  }
}

}  // namespace plat
