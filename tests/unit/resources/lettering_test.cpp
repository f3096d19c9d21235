// Lettering: the text fitted to a width is the size a search drawing every
// size would find, and widening gives the largest share of any covered pixel
// within the disc round each pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "resources/lettering.h"

namespace {

// Widening pixel by pixel against every tap of the disc.
std::vector<float> WidenedByHand(const res::Lettering& letters, float radius) {
  radius *= float(letters.scale);
  const int w = letters.width * letters.scale, h = letters.height * letters.scale, reach = int(std::ceil(radius));
  std::vector<float> wide(letters.cover.size(), 0.0f);
  for (int ty = 0; ty < h; ++ty)
    for (int tx = 0; tx < w; ++tx)
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          float d = std::hypot(float(dx), float(dy));
          if (d > radius + 0.5f) continue;
          float share = letters.at(tx + dx, ty + dy) * res::Clamp01(radius + 0.5f - d);
          float& best = wide[std::size_t(ty) * w + tx];
          best = std::max(best, share);
        }
  return wide;
}

TEST(Lettering, WideningTakesTheLargestShareWithinTheDisc) {
  for (int scale : {1, 2}) {
    plat::SetDrawScale(scale);
    // Letters touching the edges, so that the disc is clipped there too.
    const res::Lettering letters = res::Letter("DejaVu Sans", 22, 700, "Wq", 0);
    for (float radius : {2.2f, 3.0f, 5.0f}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << " radius " << radius);
      EXPECT_EQ(res::Widen(letters, radius).cover, WidenedByHand(letters, radius));
    }
  }
  plat::SetDrawScale(1);
}

TEST(Lettering, FittedTextIsTheLargestSizeThatFits) {
  struct Case {
    int maxWidth, minHeight;
  };
  for (const Case c : {Case{10000, 10}, Case{120, 10}, Case{60, 10}, Case{5, 14}}) {
    SCOPED_TRACE(c.maxWidth);
    int height = 40;
    res::Lettering drawn = res::Letter("DejaVu Serif", height, 700, "Fit me", 3);
    while (drawn.width > c.maxWidth && height > c.minHeight)
      drawn = res::Letter("DejaVu Serif", --height, 700, "Fit me", 3);
    const res::Lettering fitted = res::LetterToFit("DejaVu Serif", 40, c.minHeight, 700, "Fit me", 3, c.maxWidth);
    EXPECT_EQ(fitted.width, drawn.width);
    EXPECT_EQ(fitted.height, drawn.height);
    EXPECT_EQ(fitted.cover, drawn.cover);
  }
}

}  // namespace
