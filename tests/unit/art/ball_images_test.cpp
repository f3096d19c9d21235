// The drawing objects of start-up, the ball-image rebuild and the release.
#include <gtest/gtest.h>

#include "art/art.h"
#include "fixtures/records.h"
#include "fixtures/started_game.h"
#include "platform/messages.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "resources/resources.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/physics.h"
#include "state/settings.h"
#include "state/throw.h"
#include "state/windows.h"

namespace {

// The ball's window gets no game behaviour here, so its messages cannot touch the art while a test
// examines it.
std::intptr_t PlainProc(plat::Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  return plat::DefaultProcessing(window, id, wParam, lParam);
}

class BallImages : public ::testing::Test {
 protected:
  // Start-up's ball sizes and ball kind, then its drawing objects.
  void SetUp() override {
    // The order matters: the reset would wipe values copied in before it, and the ball's kind and
    // size must be in place before the sprite is built from them.
    const StartUpValues& start = StartUpRecords();
    sim::Reset(sim::Config{});
    ResetAllRecords();
    plat::RegisterWindowClass(PlainProc, "BALL");
    Windows.ball = plat::CreatePopup("Dunkadoo", 50, 400, 100, 100, true);
    Physics = start.physics;
    Settings.ballKind = start.settings.ballKind;
    Ball.size = start.ball.size;
    Ball.radius = start.ball.radius;
    Throw.grabOffset = start.throwing.grabOffset;
    BuildBallSprite();
    LoadArt();
  }
  void TearDown() override {
    // Every test ends here, also the one that has already released the art, so ReleaseArt must
    // bear being called again.
    ReleaseArt();
    plat::DestroyPopup(Windows.ball);
    Windows.ball = nullptr;
  }
  // Both helpers read through the drawing context, so they see whichever bitmap is selected at
  // that moment: the strip's own picture after start-up, the scaled strip after a rebuild.
  static plat::Pixel StripPixel(int x, int y) { return plat::GetPixel(Art.ballStripDC, x, y); }
  static plat::Pixel SpritePixel(int x, int y) { return plat::GetPixel(Art.ballSpriteDC, x, y); }
};

TEST_F(BallImages, StartUpShowsBasketballCellZeroWithItsMask) {
  const plat::Bitmap& balls = *res::FindPicture("BALLS");
  EXPECT_EQ(plat::SelectedPicture(Art.ballStripDC), Art.ballStrip);
  // The sprite's bitmap has room for two cells of 101 x 101, the ball and its mask, although the
  // ball starts at 51.
  EXPECT_EQ(Art.ballSprite->width, 202);
  EXPECT_EQ(Art.ballSprite->height, 101);
  // The mask is the strip's thirteenth cell, from x = 12 * 51 = 612, and lies directly right of
  // the ball in the sprite, from x = 51.
  for (int y = 0; y < 51; ++y)
    for (int x = 0; x < 51; ++x) {
      ASSERT_EQ(SpritePixel(x, y), balls.PixelAt(x, y));
      ASSERT_EQ(SpritePixel(51 + x, y), balls.PixelAt(12 * 51 + x, y));
    }
}

TEST_F(BallImages, LoadArtMakesTheBuffersMarkersAndNetObjects) {
  EXPECT_EQ(Art.frameBitmap->width, 500);
  EXPECT_EQ(Art.canvas->height, 500);
  EXPECT_EQ(Art.ballBackBitmap->width, 101);
  // Twelve ball cells and the mask cell at size 101, the largest size these tests use: 1313
  // pixels.
  EXPECT_EQ(Art.scaledBallStrip->width, 13 * 101);
  EXPECT_EQ(Art.netPatch->width, 96);
  EXPECT_EQ(Art.netPatch2->height, 150);
  // Markers: the blue vertical strip is selected, the red one kept aside.
  EXPECT_EQ(plat::SelectedBitmap(Art.vBarDC), Art.blueVBar);
  EXPECT_EQ(plat::GetPixel(Art.vBarDC, 2, 50), plat::OpaquePixel({24, 24, 200}));
  EXPECT_EQ(Art.redVBar->PixelAt(4, 0), plat::OpaquePixel({200, 24, 24}));
  EXPECT_EQ(plat::GetPixel(Art.hBarDC, 50, 4), plat::OpaquePixel({200, 24, 24}));
  EXPECT_EQ(Art.redHBar->width, 51);
  EXPECT_EQ(plat::SelectedPicture(Art.maskDC), Art.net1Mask);
  EXPECT_EQ(plat::SelectedPicture(Art.net1DC), Art.net1);
  EXPECT_EQ(plat::SelectedBitmap(Art.workDC), Art.netPatch);
  EXPECT_EQ(plat::SelectedBitmap(Art.digitsDC), Art.digits);
  for (int kind = 1; kind < 9; ++kind) EXPECT_NE(Art.kindStrip[kind], nullptr) << kind;
  for (const plat::Bitmap* picture :
       {Art.button1, Art.button2, Art.arrow, Art.slider, Art.smallBall, Art.smallBallMask, Art.buttonRect,
        Art.buttonRect2, Art.buttonOval, Art.highScoreHeading, Art.lights, Art.smallLight, Art.key, Art.message1})
    EXPECT_NE(picture, nullptr);
  // The test's folder has no BACK.BMP.
  EXPECT_EQ(Art.backPicture, nullptr);
}

TEST_F(BallImages, RebuildStretchesTheStripAndSetsGrabOffsetAndRadius) {
  struct Case {
    int size, grabOffset, radius;
  };
  // The radius is size / 2 rounded down and the grab offset is the radius less 12. Size 62 tells
  // the order of rounding: 31 - 12 = 19, whereas (62 - 25) / 2 would give 18.
  for (Case c : {Case{25, 0, 12}, Case{51, 13, 25}, Case{62, 19, 31}, Case{101, 38, 50}}) {
    SCOPED_TRACE(c.size);
    // This is only the wish; Ball.size and the values that hang on it follow in RebuildBallImages.
    Physics.ballSizeWanted = c.size;
    RebuildBallImages();
    EXPECT_EQ(Ball.size, c.size);
    EXPECT_EQ(Throw.grabOffset, c.grabOffset);
    EXPECT_EQ(Ball.radius, c.radius);
    ASSERT_EQ(plat::SelectedBitmap(Art.ballStripDC), Art.scaledBallStrip);
    // 13 cells of size x size: the mask cell's disc is centred in the last one
    // and each ball cell is lit exactly inside it.
    int s = c.size;
    // At size 51 the mask cell spans x 612 to 662: white at its centre (637, 25), black at the
    // corners (612, 0) and (662, 50). RgbOf leaves the alpha out of the comparison with black.
    EXPECT_EQ(StripPixel(12 * s + s / 2, s / 2), 0xFFFFFFFFu);
    EXPECT_EQ(plat::RgbOf(StripPixel(12 * s, 0)), 0u);
    EXPECT_EQ(plat::RgbOf(StripPixel(13 * s - 1, s - 1)), 0u);
    for (int cell = 0; cell < 12; ++cell)
      for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
          // The mask pixel at the same place in its cell decides: pixel (25, 25) of cell 3 is at x
          // = 178, its mask at x = 637. A black pixel inside the disc fails as surely as a lit one
          // outside it.
          bool disc = StripPixel(12 * s + x, y) == 0xFFFFFFFFu;
          ASSERT_EQ(plat::RgbOf(StripPixel(cell * s + x, y)) != 0, disc) << cell << ": " << x << ", " << y;
        }
    // The sprite: cell 0 on the left, the mask cell on the right.
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x) {
        // The mask's place in the sprite moves with the size: it starts at x = 25 for the smallest
        // ball and at x = 101 for the largest, where the two cells fill all 202 pixels.
        ASSERT_EQ(SpritePixel(x, y), StripPixel(x, y));
        ASSERT_EQ(SpritePixel(s + x, y), StripPixel(12 * s + x, y));
      }
  }
}

TEST_F(BallImages, RebuildKeepsTheChosenKindThroughASizeChange) {
  Settings.ballKind = 8;
  const plat::Bitmap& happy = *res::FindPicture("HAPPY");
  // Going back to 51 after 62 shows that each rebuild starts from the original picture, since a
  // strip stretched twice would have lost pixels. At 62 the strip is 806 wide: x = 100 takes
  // picture column 100 * 663 / 806 = 82, and the last, 805, takes 662.
  for (int size : {51, 62, 51}) {
    Physics.ballSizeWanted = size;
    RebuildBallImages();
    // Nearest-pixel stretch of the happy strip.
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < 13 * size; ++x)
        ASSERT_EQ(StripPixel(x, y), happy.PixelAt(x * 663 / (13 * size), y * 51 / size))
            << size << ": " << x << ", " << y;
  }
  Settings.ballKind = 42;  // outside the table: the basketball
  RebuildBallImages();
  // The loop ended at size 51, where strip and picture match pixel for pixel, so the same
  // coordinates serve for both.
  EXPECT_EQ(StripPixel(25, 25), res::FindPicture("BALLS")->PixelAt(25, 25));
}

TEST_F(BallImages, ReleaseFreesEverythingOnceAndLeavesNothingBehind) {
  // Made by hand so that the release has a font to free besides the bitmaps and drawing contexts.
  Art.fontSmall = plat::MakeFont("Courier New", 15, 0, 400, false);
  ReleaseArt();
  // Each pointer must be null after the release; that is how the next call can tell there is
  // nothing left to free.
  EXPECT_EQ(Art.ballStripDC, nullptr);
  EXPECT_EQ(Art.ballSprite, nullptr);
  EXPECT_EQ(Art.kindStrip[8], nullptr);
  EXPECT_EQ(Art.fontSmall, nullptr);
  EXPECT_EQ(Art.maskDC, nullptr);
  ReleaseArt();  // a second release finds nothing to free; TearDown releases a third time
}

}  // namespace
