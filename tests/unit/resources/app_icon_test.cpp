// The program's icon as the desktops get it, at every size they ask for.
#include "resources/app_icon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba At(const res::IconImage& icon, int x, int y) {
  const std::uint8_t* p = &icon.rgba[(std::size_t(y) * std::size_t(icon.size) + std::size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(AppIcon, EverySizeIsAnOrangeBallWithASoftEdge) {
  std::set<int> sizes(std::begin(res::kLinuxIconSizes), std::end(res::kLinuxIconSizes));
  sizes.insert(std::begin(res::kWindowsIconSizes), std::end(res::kWindowsIconSizes));
  for (int size : sizes) {
    SCOPED_TRACE(size);
    res::IconImage icon = res::MakeAppIcon(size);
    ASSERT_EQ(icon.size, size);
    ASSERT_EQ(icon.rgba.size(), std::size_t(size) * std::size_t(size) * 4);
    int soft = 0, r = 0, g = 0, b = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        Rgba p = At(icon, x, y);
        const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
        if (std::hypot(dx, dy) > size / 2.0f + 0.5f) {
          EXPECT_EQ(p.a, 0) << x << "," << y;
        }
        if (p.a > 0 && p.a < 255) ++soft;
        if (p.a == 255) r += p.r, g += p.g, b += p.b;
      }
    EXPECT_EQ(At(icon, size / 2, size / 2 - size / 4).a, 255);
    EXPECT_GE(soft, size / 2) << "an edge of partly covered pixels";
    EXPECT_GT(r, g);
    EXPECT_GT(g, b);
  }
}

// At 16 pixels each seam lies on one whole row or column: dark and solid
// across the ball, with leather on either side, not two half-dark lines.
TEST(AppIcon, SmallestSizeHasCrispSeams) {
  res::IconImage icon = res::MakeAppIcon(16);
  for (int i = 3; i <= 12; ++i) {
    if (i == 7) continue;
    SCOPED_TRACE(i);
    EXPECT_LT(At(icon, i, 7).r, 80);
    EXPECT_LT(At(icon, 7, i).r, 80);
    EXPECT_EQ(At(icon, i, 7).a, 255);
  }
  for (int i : {4, 10}) {
    SCOPED_TRACE(i);
    EXPECT_GT(At(icon, i, 6).r, 120);
    EXPECT_GT(At(icon, i, 8).r, 120);
  }
}

}  // namespace
