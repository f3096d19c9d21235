// A bitmap taken to another scale in place: its game size and what it shows
// stay, each new physical pixel takes the old one under its top-left corner.
#include <cstddef>
#include <vector>

#include "platform/draw.h"

namespace plat {

void RescaleBitmap(Bitmap* bitmap, int scale) {
  if (!bitmap) return;
  scale = scale < 1 ? 1 : scale > 3 ? 3 : scale;
  const int from = bitmap->scale;
  if (scale == from) return;
  const int w = bitmap->width * scale, h = bitmap->height * scale;
  std::vector<Pixel> pixels(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] = bitmap->PixelAt(x * from / scale, y * from / scale);
  bitmap->pixels.swap(pixels);
  bitmap->scale = scale;
}

}  // namespace plat
