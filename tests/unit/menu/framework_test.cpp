// Panel placement, the panel's border and fill, row-button feedback and the
// sliders' drawing.
#include <gtest/gtest.h>

#include "menu/menu_framework.h"
#include "menu_fixture.h"
#include "resources/resources.h"
#include "state/ball.h"
#include "state/court.h"

namespace {

using menu_test::MenuFixture;

class Framework : public MenuFixture {};

TEST_F(Framework, PanelOpensBesideTheBallTowardsTheMiddleWithTwoClamps) {
  // Work area 1024 x 738: half lines at x 512 and y 369.
  const struct {
    int ballX, ballY, lastX, lastY, panelX, panelY;
  } cases[] = {
      {100, 100, 0, 0, 100, 100},   // upper left: at the ball
      {700, 600, 0, 0, 540, 300},   // lower right: up and left of the ball
      {100, 600, 0, 0, 100, 300},   // lower left: above
      {700, 100, 0, 0, 540, 100},   // upper right: to the left
      {512, 100, 0, 0, 0, 10},      // on the vertical half line: the first corner, clamped
      {100, 369, 33, 44, 33, 44},   // on the horizontal half line: the last corner stays
      {100, 3, 0, 0, 100, 10},      // near the top
      {100, 305, 0, 0, 100, 305},   // nothing keeps it off the bottom
      {1000, 600, 0, 0, 714, 300},  // right edge: 840 clamped to 714
      {-40, 500, 0, 0, -40, 200},   // nothing keeps it off the left edge
  };
  for (const auto& c : cases) {
    Ball.windowX = c.ballX;
    Ball.windowY = c.ballY;
    Menu.panelX = c.lastX;
    Menu.panelY = c.lastY;
    PlacePanelCorner();
    EXPECT_EQ(Menu.panelX, c.panelX) << c.ballX << ", " << c.ballY;
    EXPECT_EQ(Menu.panelY, c.panelY) << c.ballX << ", " << c.ballY;
  }
}

// Each panel stands at the shared corner, moved only as far as it takes to
// keep the whole panel inside the 1024 x 738 work area.
TEST_F(Framework, EveryPanelStaysInsideTheWorkArea) {
  const struct {
    int cornerX, cornerY, width, height, left, top;
  } cases[] = {
      {100, 100, 305, 300, 100, 100},  // fits: the corner itself
      {100, 600, 305, 300, 100, 438},  // off the bottom: up to the bottom edge
      {-40, 200, 160, 300, 0, 200},    // off the left edge
      {-40, 700, 250, 305, 0, 433},    // both
      {714, 10, 310, 255, 714, 10},    // exactly at the right edge
      {800, 10, 310, 255, 714, 10},    // past it
      {100, 438, 305, 300, 100, 438},  // exactly at the bottom edge
  };
  for (const auto& c : cases) {
    Menu.panelX = c.cornerX;
    Menu.panelY = c.cornerY;
    MovePanel(c.width, c.height);
    const plat::Rect r = PanelRect();
    EXPECT_EQ(r.left, c.left) << c.cornerX << ", " << c.cornerY;
    EXPECT_EQ(r.top, c.top) << c.cornerX << ", " << c.cornerY;
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(Menu.panelX, c.cornerX) << "the shared corner stays";
  }
}

TEST_F(Framework, PanelHasFiveBorderLinesAroundItsFill) {
  Menu.panelX = 200;
  Menu.panelY = 100;
  MovePanel(160, 300);
  DrawPanel(160, 300);
  const plat::Colour lines[] = {{120, 24, 24}, {160, 24, 24}, {200, 24, 24}, {240, 24, 24}, {24, 24, 24}};
  for (int i = 0; i < 5; ++i) {
    const plat::Pixel expected = plat::OpaquePixel(lines[i]);
    EXPECT_EQ(PanelPixel(i, 150), expected) << "left line " << i;
    EXPECT_EQ(PanelPixel(159 - i, 150), expected) << "right line " << i;
    EXPECT_EQ(PanelPixel(80, i), expected) << "top line " << i;
    EXPECT_EQ(PanelPixel(80, 299 - i), expected) << "bottom line " << i;
  }
  EXPECT_EQ(PanelPixel(5, 5), plat::OpaquePixel(kPanelFill));
  EXPECT_EQ(PanelPixel(154, 294), plat::OpaquePixel(kPanelFill));
}

TEST_F(Framework, RowPressShowsThePressedButtonAndWaitsWithOrWithoutSound) {
  Menu.panelX = 200;
  Menu.panelY = 100;
  MovePanel(160, 300);
  DrawPanel(160, 300);
  for (int sound : {1, 0}) {
    Settings.soundEffects = sound;
    const std::uint32_t before = sim::Now();
    PressRowButton(10, 50);
    EXPECT_GE(sim::Now() - before, 300u);
    const auto sounds = sim::TakeSounds();
    ASSERT_EQ(sounds.size(), std::size_t(sound));
    if (sound == 1) {
      EXPECT_EQ(sounds[0].name, "BUTTON");
    }
    // The pressed picture's centre, as the resource draws it.
    const plat::Bitmap* pressed = res::FindPicture("BUTTON2");
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(plat::RgbOf(PanelPixel(10 + 17, 50 + 17)), plat::RgbOf(pressed->PixelAt(17, 17)));
  }
}

TEST_F(Framework, SliderKnobSitsWhereTheCallerPutsIt) {
  Menu.panelX = 200;
  Menu.panelY = 100;
  MovePanel(250, 305);
  DrawPanel(250, 305);
  const plat::Bitmap* knob = res::FindPicture("SMBALL");
  const plat::Bitmap* track = res::FindPicture("SLIDER");
  ASSERT_NE(knob, nullptr);
  ASSERT_NE(track, nullptr);
  for (int at : {12, 60, 108}) {
    DrawSlider(10, 20, at);
    // The knob's centre pixel is the knob's; far from it the track shows.
    EXPECT_EQ(plat::RgbOf(PanelPixel(10 + at, 20 + 11)), plat::RgbOf(knob->PixelAt(10, 10))) << at;
    const int away = at < 60 ? 100 : 5;
    EXPECT_EQ(plat::RgbOf(PanelPixel(10 + away, 20 + 2)), plat::RgbOf(track->PixelAt(away, 2))) << at;
  }
}

}  // namespace
