// Where releases score and where the zone lines are drawn, on the default
// zone of a 1024 x 738 work area: right line ends at x 525, three-point line
// at x 375, top line at y 419.
#include <gtest/gtest.h>

#include "fixtures/display_fixture.h"
#include "game/shot_zone.h"

namespace {

using display_test::DisplayFixture;

struct Release {
  int x, y;  // cursor at release, screen
  int points;
};

TEST_F(DisplayFixture, ReleasePointsFollowTheLines) {
  const Release cases[] = {
      {376, 500, 2}, {375, 500, 3}, {524, 500, 2}, {525, 500, 0}, {0, 500, 3},
      {300, 368, 0}, {300, 369, 3}, {400, 369, 2}, {525, 737, 0}, {300, 100, 0},
  };
  for (const Release& c : cases) {
    Throw.releaseX = c.x;
    Throw.releaseH = Court.workBottom - c.y;
    EXPECT_EQ(PointsForRelease(), c.points) << "release at " << c.x << ", " << c.y;
  }
}

TEST_F(DisplayFixture, BallInZoneIsStrictOnTheWindowCorner) {
  const struct {
    int x, y, in;
  } cases[] = {
      {473, 369, 1}, {474, 369, 0}, {473, 368, 0}, {0, 700, 1}, {600, 700, 0},
  };
  for (const auto& c : cases) {
    Ball.windowX = c.x;
    Ball.windowY = c.y;
    EXPECT_EQ(BallInZone(), c.in) << c.x << ", " << c.y;
  }
}

// The markers drawn over the ball's square, compared pixel by pixel
// with the strips expected in the ball square.
TEST_F(DisplayFixture, MarkersShowOnlyTheLinesUnderTheBall) {
  const plat::Pixel black = plat::OpaquePixel({}), red = plat::OpaquePixel({200, 24, 24}),
                    blue = plat::OpaquePixel({24, 24, 200});
  struct Case {
    int wx, wy;  // ball window corner
    int column;  // first column of the vertical strip in the square, or -1
    plat::Pixel columnColour;
    int row;  // first row of the horizontal strip, or -1
  };
  const Case cases[] = {
      {480, 500, 474 + 46 - 480, red, -1},   // across the right line
      {330, 500, 324 + 46 - 330, blue, -1},  // across the three-point line
      {100, 380, -1, 0, 368 + 46 - 380},     // across the top line
      {480, 380, 474 + 46 - 480, red, 368 + 46 - 380},
      {474, 500, -1, 0, -1},  // strict bounds: on the reference x, no marker
      {520, 500, -1, 0, -1},  // the line has left the ball's square
      {480, 368, -1, 0, -1},  // above the zone: nothing
      {200, 500, -1, 0, -1},
  };
  for (const Case& c : cases) {
    // The ball came from 7 left and 3 up: its square lies at (7, 3) of the union.
    Ball.windowX = c.wx;
    Ball.windowY = c.wy;
    Ball.prevWindowX = c.wx - 7;
    Ball.prevWindowY = c.wy - 3;
    plat::MovePopup(Windows.ball, c.wx - 7, c.wy - 3, Ball.size + 7, Ball.size + 3);
    plat::Dc* dc = plat::GetWindowDc(Windows.ball);
    plat::FillBox(dc, 0, 0, Ball.size + 7, Ball.size + 3, {0, 0, 0});
    plat::ReleaseWindowDc(Windows.ball, dc);
    DrawZoneMarkers();
    dc = plat::GetWindowDc(Windows.ball);
    int wrong = 0;
    for (int y = 0; y < Ball.size; ++y)
      for (int x = 0; x < Ball.size; ++x) {
        plat::Pixel expected = black;
        if (c.row >= 0 && y >= c.row && y < c.row + 5) expected = red;
        if (c.column >= 0 && x >= c.column && x < c.column + 5) expected = c.columnColour;
        if (plat::GetPixel(dc, 7 + x, 3 + y) != expected) ++wrong;
      }
    plat::ReleaseWindowDc(Windows.ball, dc);
    EXPECT_EQ(wrong, 0) << "ball at " << c.wx << ", " << c.wy;
  }
  // The borrowed red strip is handed back.
  EXPECT_EQ(plat::SelectedBitmap(Art.vBarDC), Art.blueVBar);
}

TEST_F(DisplayFixture, PaintedZoneLinesOnTheFullScreenWindow) {
  plat::MovePopup(Windows.ball, 0, 0, Court.workRight, Court.workBottom);
  PaintZone();
  const plat::Pixel red = plat::OpaquePixel({200, 24, 24}), blue = plat::OpaquePixel({24, 24, 200});
  const struct {
    int x, y;
    bool painted;
    plat::Pixel colour;
  } cases[] = {
      {370, 600, true, blue}, {374, 737, true, blue}, {369, 600, false, 0}, {375, 600, false, 0}, {370, 413, false, 0},
      {520, 500, true, red},  {524, 737, true, red},  {525, 500, false, 0}, {0, 414, true, red},  {524, 418, true, red},
      {0, 419, false, 0},     {200, 413, false, 0},   {525, 416, false, 0},
  };
  for (const auto& c : cases) {
    plat::Pixel seen = sim::ScreenPixel(c.x, c.y);
    if (c.painted)
      EXPECT_EQ(seen, c.colour) << c.x << ", " << c.y;
    else
      EXPECT_EQ(seen, sim::WallpaperPixel(c.x, c.y)) << c.x << ", " << c.y;
  }
}

}  // namespace
