#include "platform/common/surface_move.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace common {

plat::Bitmap SeeThroughSurface(int width, int height) {
  plat::Bitmap surface;
  surface.width = width;
  surface.height = height;
  surface.scale = plat::DrawScale();
  surface.pixels.assign(std::size_t(surface.PixelWidth()) * std::size_t(surface.PixelHeight()), plat::kSeeThrough);
  return surface;
}

namespace {

// Memory made ready for one surface's next size.
struct Prepared {
  const plat::Bitmap* surface = nullptr;
  std::vector<plat::Pixel> pixels;
};
thread_local Prepared prepared;

}  // namespace

void PrepareSurface(const plat::Bitmap* surface, int width, int height) {
  const std::size_t n = std::size_t(std::max(width, 0) * surface->scale) * std::size_t(std::max(height, 0) * surface->scale);
  prepared.surface = surface;
  prepared.pixels.assign(n, plat::kSeeThrough);  // every page written once now
}

SurfaceMove MoveSurface(plat::Bitmap* surface, plat::Rect* rect, int x, int y, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  plat::Rect old = *rect;
  int oldWidth = old.right - old.left, oldHeight = old.bottom - old.top;
  if (old.left == x && old.top == y && oldWidth == width && oldHeight == height) return {};
  // A moving ball changes its window every frame: the new surface is built
  // in a buffer kept from the last move, so no frame allocates.
  // The rectangles are in game pixels; the copy is of physical ones.
  const int n = surface->scale;
  static thread_local std::vector<plat::Pixel> moves;
  const std::size_t rowPixels = std::size_t(width * n);
  const std::size_t needed = rowPixels * std::size_t(height * n);
  const bool usePrepared = prepared.surface == surface && prepared.pixels.size() == needed;
  std::vector<plat::Pixel>& spare = usePrepared ? prepared.pixels : moves;
  spare.resize(needed);
  // What overlaps the old rectangle keeps its content, in screen coordinates;
  // the rest is see-through. Each pixel is written once, and memory made
  // ready is see-through already.
  int left = std::max(x, old.left), right = std::min(x + width, old.right);
  int top = std::max(y, old.top), bottom = std::min(y + height, old.bottom);
  if (left >= right || top >= bottom) left = right = x, top = bottom = y;
  const std::size_t keptFrom = std::size_t((left - x) * n), keptTo = std::size_t((right - x) * n);
  const bool clear = !usePrepared;
  for (int row = 0; row < height * n; ++row) {
    plat::Pixel* into = spare.data() + std::size_t(row) * rowPixels;
    const int sy = y * n + row;
    if (sy < top * n || sy >= bottom * n) {
      if (clear) std::fill_n(into, rowPixels, plat::kSeeThrough);
      continue;
    }
    if (clear) std::fill_n(into, keptFrom, plat::kSeeThrough);
    std::memcpy(into + keptFrom, &surface->PixelAt((left - old.left) * n, sy - old.top * n),
                (keptTo - keptFrom) * sizeof(plat::Pixel));
    if (clear) std::fill_n(into + keptTo, rowPixels - keptTo, plat::kSeeThrough);
  }
  surface->pixels.swap(spare);
  if (prepared.surface == surface) prepared = {};  // used, or made for another size
  // A buffer far larger than the surface now needs (the full screen, just
  // left) is not kept for the moves to come.
  if (spare.capacity() > 4 * surface->pixels.size() + 65536) std::vector<plat::Pixel>().swap(spare);
  surface->width = width;
  surface->height = height;
  *rect = {x, y, x + width, y + height};
  return {true, width != oldWidth || height != oldHeight};
}

}  // namespace common
