// The simulated desktop at 2 physical pixels per game pixel: the ball is
// ray-cast at the physical resolution, the frozen desktop is the screen's
// own pixels, and clicks keep falling through see-through pixels.
#include <gtest/gtest.h>

#include <set>

#include "platform/draw.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "resources/resources.h"

namespace {

class ScaledScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Config config;
    config.scale = 2;
    sim::Reset(config);
  }
  void TearDown() override { sim::Reset(sim::Config{}); }
};

TEST_F(ScaledScreen, BallIsA102PixelSphereWithAShadedRim) {
  const plat::Bitmap* strip = res::FindPicture("BALLS");
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->scale, 2);
  ASSERT_EQ(strip->width, 13 * 51);
  const int cell = 102, mask = 12 * cell;
  auto inDisc = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < cell && y < cell && plat::RgbOf(strip->PixelAt(mask + x, y)) != 0;
  };
  // The mask's disc spans 102 physical pixels across its middle rows.
  for (int y : {50, 51}) {
    int across = 0;
    for (int x = 0; x < cell; ++x) across += inDisc(x, y);
    EXPECT_EQ(across, 102) << y;
  }
  // The rim of the first cell: many shades, and its 2 x 2 blocks are not
  // one colour each, as they would be if a 51-pixel ball were enlarged.
  std::set<plat::Pixel> shades;
  int blocks = 0, even = 0;
  for (int y = 0; y + 1 < cell; y += 2)
    for (int x = 0; x + 1 < cell; x += 2) {
      bool rim = false, whole = true;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          int px = x + dx, py = y + dy;
          whole = whole && inDisc(px, py);
          rim = rim || !inDisc(px - 2, py) || !inDisc(px + 2, py) || !inDisc(px, py - 2) || !inDisc(px, py + 2);
        }
      if (!whole || !rim) continue;
      ++blocks;
      plat::Pixel a = strip->PixelAt(x, y);
      even += a == strip->PixelAt(x + 1, y) && a == strip->PixelAt(x, y + 1) && a == strip->PixelAt(x + 1, y + 1);
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) shades.insert(strip->PixelAt(x + dx, y + dy));
    }
  EXPECT_GT(blocks, 60);
  EXPECT_LT(even * 10, blocks) << even << " of " << blocks;
  EXPECT_GT(shades.size(), 100u);
}

TEST_F(ScaledScreen, FrozenDesktopIsTheScreenPixelForPixel) {
  sim::AddForeignWindow(300, 200, 150, 90, 60000);
  const plat::Bitmap before = sim::Composite();
  ASSERT_EQ(before.PixelWidth(), 2048);
  ASSERT_EQ(before.PixelHeight(), 1536);
  // The desktop has detail finer than a game pixel: its grid lines.
  EXPECT_NE(before.PixelAt(128, 7), before.PixelAt(129, 7));
  plat::Window* window = plat::CreatePopup("Dunkadoo", 0, 0, 1024, 768, true);
  plat::FreezeDesktopUnder(window);
  plat::ShowPopup(window, true);
  const plat::Bitmap after = sim::Composite();
  ASSERT_EQ(after.pixels.size(), before.pixels.size());
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < before.pixels.size(); ++i) wrong += before.pixels[i] != after.pixels[i];
  EXPECT_EQ(wrong, 0u);
  plat::DestroyPopup(window);
}

TEST_F(ScaledScreen, GamePixelsMapToPhysicalOnesForDrawingAndClicks) {
  plat::Window* window = plat::CreatePopup("Dunkadoo", 100, 50, 20, 10, true);
  plat::ShowPopup(window, true);
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 5, 2, 7, 3, {255, 0, 0});
  plat::ReleaseWindowDc(window, dc);
  const plat::Pixel red = plat::OpaquePixel({255, 0, 0});
  EXPECT_EQ(sim::PhysicalScreenPixel(210, 104), red);
  EXPECT_EQ(sim::PhysicalScreenPixel(213, 105), red);
  EXPECT_NE(sim::PhysicalScreenPixel(214, 105), red);
  EXPECT_NE(sim::PhysicalScreenPixel(209, 104), red);
  EXPECT_EQ(sim::ScreenPixel(106, 52), red);
  // The pointer is in game pixels: over the red block the window takes it,
  // beside it the click falls through to the desktop.
  sim::MovePointer(105, 52);
  plat::SetPointerShape("DUNKADOO");
  EXPECT_EQ(sim::CursorName(), "DUNKADOO");
  sim::MovePointer(108, 52);
  EXPECT_EQ(sim::CursorName(), "arrow");
  plat::DestroyPopup(window);
}

}  // namespace
