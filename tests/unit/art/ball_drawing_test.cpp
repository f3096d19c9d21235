// The ball is composed over the union of its old and new square and leaves
// no trail, in both displays.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/ball_drawing.h"
#include "fixtures/display_fixture.h"

namespace {

using display_test::DisplayFixture;
using display_test::InDisc;
using display_test::kBallColour;

struct Point {
  int x, y;
};

// Still, small steps in every direction, a long jump, and back.
const Point kPath[] = {{300, 300}, {300, 300}, {310, 280}, {295, 290}, {280, 310},
                       {296, 330}, {420, 200}, {421, 201}, {300, 300}, {300, 299}};

class BallDrawing : public DisplayFixture {
 protected:
  void Frame(Point to) {
    Ball.prevWindowX = Ball.windowX;
    Ball.prevWindowY = Ball.windowY;
    Ball.windowX = to.x;
    Ball.windowY = to.y;
    MoveBallFrame();
    ComposeBall();
  }
  // Pixels between the corners (left, top) and (right, bottom) that are not
  // what they should be: the ball's disc at its square, the background
  // elsewhere.
  template <typename Background>
  int WrongPixels(int left, int top, int right, int bottom, Background background) {
    int wrong = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        int bx = x - Ball.windowX, by = y - Ball.windowY;
        bool onBall = bx >= 0 && by >= 0 && bx < Ball.size && by < Ball.size && InDisc(bx, by, Ball.size);
        plat::Pixel expected = onBall ? plat::OpaquePixel(kBallColour) : background(x, y);
        if (sim::ScreenPixel(x, y) != expected) ++wrong;
      }
    return wrong;
  }
};

TEST_F(BallDrawing, UnionCoversBothSquaresWithTheNewOneAtItsOffset) {
  const struct {
    Point from, to;
    int w, h, offsetX, offsetY;
  } cases[] = {
      {{300, 300}, {300, 300}, 51, 51, 0, 0},
      {{300, 300}, {310, 280}, 61, 71, 10, 0},  // 10 right, 20 up: old square at (0, 20)
      {{300, 300}, {290, 320}, 61, 71, 0, 20},
      {{300, 300}, {280, 290}, 71, 61, 0, 0},
  };
  for (const auto& c : cases) {
    Ball.windowX = c.from.x;
    Ball.windowY = c.from.y;
    Frame(c.to);
    EXPECT_EQ(BallSquareX(), c.offsetX);
    EXPECT_EQ(BallSquareY(), c.offsetY);
    plat::Rect r = plat::PopupRect(Windows.ball);
    EXPECT_EQ(r.left, std::min(c.from.x, c.to.x));
    EXPECT_EQ(r.top, std::min(c.from.y, c.to.y));
    EXPECT_EQ(r.right - r.left, c.w);
    EXPECT_EQ(r.bottom - r.top, c.h);
  }
}

TEST_F(BallDrawing, DesktopBallShowsTheWallpaperAroundItFrameAfterFrame) {
  Ball.windowX = kPath[0].x;
  Ball.windowY = kPath[0].y;
  plat::MovePopup(Windows.ball, Ball.windowX, Ball.windowY, Ball.size, Ball.size);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, dc, 0, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
  DrawBallInPlace();
  EXPECT_EQ(WrongPixels(250, 150, 500, 400, sim::WallpaperPixel), 0);
  for (Point p : kPath) {
    Frame(p);
    EXPECT_EQ(WrongPixels(250, 150, 500, 400, sim::WallpaperPixel), 0) << "ball at " << p.x << ", " << p.y;
  }
}

// A picture that is not the wallpaper, so that a see-through pixel shows.
plat::Pixel Stripes(int x, int y) { return plat::OpaquePixel({(x / 7) % 2 ? 90 : 160, 40, (y / 5) % 2 ? 200 : 20}); }

TEST_F(BallDrawing, FullScreenBallRestoresThePictureUnderIt) {
  Display.fullScreen = 1;
  plat::MovePopup(Windows.ball, 0, 0, Court.workRight, Court.workBottom);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  for (int y = 0; y < Court.workBottom; ++y)
    for (int x = 0; x < Court.workRight; ++x) plat::SelectedBitmap(dc)->PixelAt(x, y) = Stripes(x, y);
  Ball.windowX = kPath[0].x;
  Ball.windowY = kPath[0].y;
  plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, dc, Ball.windowX, Ball.windowY, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
  for (Point p : kPath) {
    Frame(p);
    EXPECT_EQ(WrongPixels(250, 150, 500, 400, Stripes), 0) << "ball at " << p.x << ", " << p.y;
  }
  plat::Rect r = plat::PopupRect(Windows.ball);
  EXPECT_EQ(r.right, Court.workRight);  // the window stays over the work area
}

TEST_F(BallDrawing, BallDrawnInPlaceShowsTheDesktopOutsideTheDisc) {
  Ball.windowX = 600;
  Ball.windowY = 500;
  plat::MovePopup(Windows.ball, 600, 500, Ball.size, Ball.size);
  DrawBallInPlace();
  EXPECT_EQ(WrongPixels(590, 490, 660, 560, sim::WallpaperPixel), 0);
}

}  // namespace
