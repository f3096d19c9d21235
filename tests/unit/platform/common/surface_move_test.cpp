// A window's surface when it moves: what overlaps the old rectangle keeps
// its place on the screen, the rest is see-through.
#include "platform/common/surface_move.h"

#include <gtest/gtest.h>

namespace {

using plat::Pixel;

// The pixel a surface at `rect` shows at screen point (x, y), in physical
// pixels; see-through outside it.
Pixel OnScreen(const plat::Bitmap& surface, const plat::Rect& rect, int x, int y) {
  const int n = surface.scale;
  if (x < rect.left * n || y < rect.top * n || x >= rect.right * n || y >= rect.bottom * n) return plat::kSeeThrough;
  return surface.PixelAt(x - rect.left * n, y - rect.top * n);
}

TEST(SurfaceMove, KeepsTheOverlapInPlace) {
  struct Case {
    int x, y, w, h;
    bool moved, resized;
  };
  const Case cases[] = {
      {12, 11, 5, 4, true, false},  // right and down, same size
      {8, 7, 5, 4, true, false},    // left and up
      {9, 10, 8, 6, true, true},    // grown round the old one
      {11, 11, 2, 1, true, true},   // shrunk inside it
      {30, 30, 5, 4, true, false},  // nothing in common
      {10, 10, 0, 0, true, true},   // to nothing
      {10, 10, 5, 4, false, false},  // unchanged
  };
  // Memory made ready for the new size (or, for the last, another one) must
  // give the same surface as a plain move.
  for (int scale : {1, 2}) {
    for (int prepared : {0, 1, 2}) {
    for (const Case& c : cases) {
      plat::Bitmap surface;
      surface.scale = scale;
      surface.width = 5;
      surface.height = 4;
      surface.pixels.resize(std::size_t(5 * scale) * std::size_t(4 * scale));
      for (std::size_t i = 0; i < surface.pixels.size(); ++i) surface.pixels[i] = plat::kOpaque | Pixel(i + 1);
      const plat::Bitmap before = surface;
      const plat::Rect was{10, 10, 15, 14};
      plat::Rect rect = was;
      if (prepared) common::PrepareSurface(&surface, c.w + prepared - 1, c.h);
      common::SurfaceMove move = common::MoveSurface(&surface, &rect, c.x, c.y, c.w, c.h);
      EXPECT_EQ(move.moved, c.moved);
      EXPECT_EQ(move.resized, c.resized);
      ASSERT_EQ(surface.width, c.w);
      ASSERT_EQ(surface.pixels.size(), std::size_t(c.w * scale) * std::size_t(c.h * scale));
      int wrong = 0;
      for (int y = 0; y < c.h * scale; ++y)
        for (int x = 0; x < c.w * scale; ++x)
          wrong += surface.PixelAt(x, y) != OnScreen(before, was, c.x * scale + x, c.y * scale + y);
      EXPECT_EQ(wrong, 0) << "to " << c.x << "," << c.y << " " << c.w << "x" << c.h << " at scale " << scale
                          << (prepared ? " prepared" : "");
    }
    }
  }
}

}  // namespace
