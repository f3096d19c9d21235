// The ball is composed over the union of its old and new square and leaves
// no trail, in both displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
  int WrongPixels(int left, int top, int right, int bottom, Background background, plat::Colour ball = kBallColour) {
    int wrong = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        int bx = x - Ball.windowX, by = y - Ball.windowY;
        bool onBall = bx >= 0 && by >= 0 && bx < Ball.size && by < Ball.size && InDisc(bx, by, Ball.size);
        plat::Pixel expected = onBall ? plat::OpaquePixel(ball) : background(x, y);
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

// A flight frame by frame, as the game draws it when it may only move the
// window, and as it draws every frame: both leave the same screen.
class KeptPixels : public BallDrawing {
 protected:
  static constexpr int kLeft = 150, kTop = 150, kRight = 650, kBottom = 450;
  // One step of the flight: the move, then what else happens before the
  // next frame (a new spin cell, a drawing of someone else's on the window).
  struct Step {
    int dx, dy;
    int cell;
    bool strayDrawing;
  };

  void StartAt(int x, int y) {
    ForgetShownBall();
    Ball.windowX = x;
    Ball.windowY = y;
    Ball.spinFrame = 0;
    PaintCell(0);
    plat::MovePopup(Windows.ball, 0, 0, 0, 0);
    plat::MovePopup(Windows.ball, x, y, Ball.size, Ball.size);
    plat::Dc* dc = plat::GetWindowDc(Windows.ball);
    plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, dc, 0, 0, plat::Rop::Copy);
    plat::ReleaseWindowDc(Windows.ball, dc);
    DrawBallInPlace();
  }
  // The sprite of another spin cell: a disc of another shade.
  static plat::Colour CellColour(int cell) { return {230, 120, 20 * cell}; }
  static void PaintCell(int cell) {
    for (int y = 0; y < Ball.size; ++y)
      for (int x = 0; x < Ball.size; ++x)
        if (InDisc(x, y, Ball.size)) Art.ballSprite->PixelAt(x, y) = plat::OpaquePixel(CellColour(cell));
  }
  std::vector<plat::Pixel> Screen() {
    std::vector<plat::Pixel> screen;
    for (int y = kTop; y < kBottom; ++y)
      for (int x = kLeft; x < kRight; ++x) screen.push_back(sim::ScreenPixel(x, y));
    return screen;
  }
  // Runs the steps; returns the screen after each frame and counts the
  // frames that were a move alone. Until a stray drawing, each frame shows
  // the ball's disc in its cell's colour over the wallpaper, and nothing else.
  std::vector<std::vector<plat::Pixel>> Fly(const std::vector<Step>& steps, bool mayKeep, int* kept) {
    StartAt(300, 300);
    std::vector<std::vector<plat::Pixel>> screens;
    *kept = 0;
    bool strayed = false;
    for (const Step& step : steps) {
      Ball.prevWindowX = Ball.windowX;
      Ball.prevWindowY = Ball.windowY;
      Ball.windowX += step.dx;
      Ball.windowY += step.dy;
      if (mayKeep && MoveBallKeepingPixels()) {
        ++*kept;
      } else {
        MoveBallFrame();
        ComposeBall();
      }
      screens.push_back(Screen());
      if (!strayed) {
        EXPECT_EQ(WrongPixels(kLeft, kTop, kRight, kBottom, sim::WallpaperPixel, CellColour(Ball.spinFrame)), 0)
            << "frame " << screens.size() - 1 << (mayKeep ? ", moves allowed" : "");
      }
      strayed = strayed || step.strayDrawing;
      if (step.cell != Ball.spinFrame) {
        Ball.spinFrame = step.cell;
        PaintCell(step.cell);
      }
      if (step.strayDrawing) {
        plat::Dc* dc = plat::GetWindowDc(Windows.ball);
        plat::FillBox(dc, 0, 0, 3, 3, {10, 200, 10});
        plat::ReleaseWindowDc(Windows.ball, dc);
      }
    }
    return screens;
  }
};

TEST_F(KeptPixels, MovingOnlyLeavesTheScreenOfTheWholeFrame) {
  // Even steps with the cell turning every third frame, steps that change
  // by a pixel, a turn back, stray drawings, standing still and a jump.
  std::vector<Step> steps;
  for (int i = 0; i < 12; ++i) steps.push_back({6, -4, (i / 3) % 12, false});
  steps.push_back({6, -3, 3, false});
  steps.push_back({6, -3, 3, false});
  steps.push_back({-6, -3, 3, false});
  steps.push_back({-6, -3, 3, true});
  steps.push_back({-6, -3, 3, false});
  steps.push_back({-6, -3, 3, false});
  steps.push_back({0, 0, 3, false});
  steps.push_back({0, 0, 3, false});
  steps.push_back({80, 40, 4, false});
  steps.push_back({80, 40, 4, false});
  int keptWhole = 0, kept = 0;
  const auto whole = Fly(steps, false, &keptWhole);
  const auto moved = Fly(steps, true, &kept);
  ASSERT_EQ(whole.size(), moved.size());
  for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_TRUE(whole[i] == moved[i]) << "frame " << i;
  // Most frames of the even run and of the later runs keep the pixels; the
  // ones after a new cell, a new step or a stray drawing are drawn.
  EXPECT_GE(kept, 10);
  EXPECT_LE(kept, int(steps.size()) - 8);
}

// The full-screen window is the whole screen: its frames are always drawn.
TEST_F(KeptPixels, FullScreenFramesAreDrawn) {
  const std::vector<Step> steps(6, Step{5, 5, 0, false});
  int kept = 0;
  Fly(steps, true, &kept);
  EXPECT_GT(kept, 0);
  Display.fullScreen = 1;
  plat::MovePopup(Windows.ball, 0, 0, Court.workRight, Court.workBottom);
  Ball.prevWindowX = Ball.windowX;
  Ball.prevWindowY = Ball.windowY;
  Ball.windowX += 5;
  Ball.windowY += 5;
  EXPECT_FALSE(MoveBallKeepingPixels());
}

TEST_F(BallDrawing, BallDrawnInPlaceShowsTheDesktopOutsideTheDisc) {
  Ball.windowX = 600;
  Ball.windowY = 500;
  plat::MovePopup(Windows.ball, 600, 500, Ball.size, Ball.size);
  DrawBallInPlace();
  EXPECT_EQ(WrongPixels(590, 490, 660, 560, sim::WallpaperPixel), 0);
}

}  // namespace
