// The customize screen: the slider mapping, drags, Default and OK.
#include <gtest/gtest.h>

#include "menu/customize_screen.h"
#include "menu/menu_framework.h"
#include "menu_fixture.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/session.h"

namespace {

using menu_test::MenuFixture;

// Opens the customize screen and drives it with mouse moves and clicks in panel coordinates, then
// reads the physics, court and menu records. A drag writes its setting at once, except that the
// ball size stays a wanted value until OK rebuilds the ball. The derived fixtures override
// Configure to run the same screen on smaller work areas, from which the court's ranges follow.
class Customize : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Settings.backgroundPicture = Settings.freezeBackground = 0;
    Open(&Menu.customize);
    // While this flag is set, the next move only clears it and drags nothing. Clearing it here
    // lets a test's first drag count.
    Menu.ignoreMouseMove = 0;
  }
  // The rows lie 40 pixels apart: gravity, wind, ball size, net base, shot zone and throw speed,
  // as 0 to 5. Row 2 is at y 111.
  static int SliderY(int row) { return 20 + 40 * row + 11; }
};

TEST_F(Customize, DragsNeverReachTheEndValues) {
  // The value is min + (x - 21) * (max - min) / 98. At x 22 that is 41.61, cut to 41; at x 118 it
  // is 100.39, cut to 100. The positions that would give exactly 41 and 101 lie outside the strict
  // track.
  EXPECT_FLOAT_EQ(SliderValue(22, 41, 101), 41 + 60.0f / 98);
  EXPECT_FLOAT_EQ(SliderValue(118, 41, 101), 41 + 97 * 60.0f / 98);
  // BALL SIZE goes from 41 to 100 by dragging, never 101.
  Move(22, SliderY(2), plat::kLeftButton);
  EXPECT_EQ(Physics.ballSizeWanted, 41);
  EXPECT_FLOAT_EQ(Physics.ballSizeSlider, 41);
  Move(118, SliderY(2), plat::kLeftButton);
  EXPECT_EQ(Physics.ballSizeWanted, 100);
  EXPECT_EQ(Menu.ballSizeChanged, 1);
  EXPECT_EQ(Ball.size, 51);  // the ball keeps its size until OK
  // Outside the track (strict at 21 and 119) nothing moves.
  Move(21, SliderY(2), plat::kLeftButton);
  Move(119, SliderY(2), plat::kLeftButton);
  EXPECT_EQ(Physics.ballSizeWanted, 100);
}

TEST_F(Customize, KnobFollowsTheValueAcrossTheTrack) {
  // The knob travels 98 pixels, from 11 to 109, and sits 10 pixels left of the pointer that set
  // it: a drag at x 60 leaves it near 50.
  EXPECT_EQ(SliderKnob(41, 41, 101), 11);
  EXPECT_EQ(SliderKnob(101, 41, 101), 109);
  // A value outside the range (a baseball's 25 pixels) shows at the nearest end.
  EXPECT_EQ(SliderKnob(25, 41, 101), 11);
  EXPECT_EQ(SliderKnob(205, 68, 198), 109);
  // A drag's value maps back onto the pointer's knob.
  for (int x : {22, 60, 118}) EXPECT_NEAR(SliderKnob(SliderValue(x, 600, 2500), 600, 2500), x - 10, 1) << x;
}

TEST_F(Customize, ShotZoneMovesAllThreeLines) {
  Move(70, SliderY(4), plat::kLeftButton);
  // x 70 is 49 of the 98 steps, so the value is the middle of the zone's range.
  const float value = Court.zoneMin + 49 * (Court.zoneMax - Court.zoneMin) / 98;
  EXPECT_EQ(Court.zoneX, int(value));
  EXPECT_EQ(Court.threePointX, Court.zoneX - 150);
  // The zone's height grows in proportion to the value and is 370 at the default, which is why
  // restoring the defaults gives exactly workBottom - 370.
  EXPECT_EQ(Court.zoneTopY, Court.workBottom - int(value * 370 / Court.zoneDefault));
  RestoreCustomDefaults();
  EXPECT_EQ(Court.zoneTopY, Court.workBottom - 370);
  EXPECT_EQ(Court.zoneX, Court.workRight - 550);
}

TEST_F(Customize, EachSliderWritesItsLiveSetting) {
  Move(60, SliderY(0), plat::kLeftButton);
  EXPECT_FLOAT_EQ(Physics.gravity, Physics.gravitySlider);
  EXPECT_FLOAT_EQ(Physics.gravity, SliderValue(60, Physics.gravityMin, Physics.gravityMax));
  Move(60, SliderY(1), plat::kLeftButton);
  EXPECT_FLOAT_EQ(Physics.wind, SliderValue(60, -100, 100));
  Move(60, SliderY(3), plat::kLeftButton);
  EXPECT_EQ(Court.netBase, int(SliderValue(60, Court.netBaseMin, Court.netBaseMax)));
  // The net base is kept as a whole number, and the slider takes the cut value back, so the two
  // cannot drift apart.
  EXPECT_FLOAT_EQ(Court.netBaseSlider, float(Court.netBase));
  Move(60, SliderY(5), plat::kLeftButton);
  EXPECT_FLOAT_EQ(Physics.maxThrowSpeed, SliderValue(60, 600, 2500));
}

TEST_F(Customize, FirstMoveAndModifiedDragsAreIgnored) {
  const float wind = Physics.wind;
  Menu.ignoreMouseMove = 1;
  Move(100, SliderY(1), plat::kLeftButton);
  EXPECT_EQ(Menu.ignoreMouseMove, 0);
  // The left button must be the only bit set: Shift, Control, no button or the right button alone
  // each leave the wind as it was.
  for (std::uintptr_t keys : {plat::kLeftButton | plat::kShiftKey, plat::kLeftButton | plat::kControlKey,
                              std::uintptr_t(0), plat::kRightButton}) {
    Move(100, SliderY(1), keys);
  }
  EXPECT_FLOAT_EQ(Physics.wind, wind);
  // The same point with a plain left drag does change the wind, so the refusals above were due to
  // the keys and the flag, not the position.
  Move(100, SliderY(1), plat::kLeftButton);
  EXPECT_NE(Physics.wind, wind);
}

TEST_F(Customize, DefaultRestoresEverySettingAndLeavesTheGameAlone) {
  // Moves all six sliders first, so that each default checked below has to be restored.
  for (int row = 0; row < 6; ++row) Move(30, SliderY(row), plat::kLeftButton);
  Session.gameType = kTwoMinClock;
  Players.p1Score = 7;
  Click(140, 270);
  EXPECT_FLOAT_EQ(Physics.gravity, Physics.gravityDefault);
  EXPECT_FLOAT_EQ(Physics.windSlider, 1.0f);
  EXPECT_EQ(Physics.ballSizeWanted, 51);
  EXPECT_EQ(Court.netBase, 205);
  EXPECT_FLOAT_EQ(Physics.maxThrowSpeed, 1300);
  EXPECT_EQ(Court.zoneTopY, Court.workBottom - 370);
  EXPECT_EQ(Session.gameType, kTwoMinClock);
  EXPECT_EQ(Players.p1Score, 7);
  EXPECT_EQ(Menu.customize, 1);
}

TEST_F(Customize, OkEndsTheGameRebuildsADraggedBallAndResumes) {
  Session.gameType = kGameTo21;
  Session.clockSeconds = 40;
  Players.p1Score = Players.p2Score = 9;
  // The drag only sets the wanted size to 100; Ball.size follows when OK is clicked.
  Move(118, SliderY(2), plat::kLeftButton);
  Click(50, 270);
  EXPECT_EQ(Session.gameType, kFreePlay);
  EXPECT_EQ(Session.clockSeconds, 0);
  EXPECT_EQ(Players.p1Score + Players.p2Score, 0);
  EXPECT_EQ(Ball.size, 100);
  EXPECT_EQ(Menu.active, 0);
  EXPECT_EQ(Menu.mainMenu, 1);
  EXPECT_EQ(Menu.customize, 0);
}

TEST_F(Customize, ButtonsAreStrictOnEveryEdge) {
  // 20 and 105 are the sides of OK, 255 and 285 its top and bottom, 130 and 215 the sides of
  // Default, and 117 falls in the gap between them.
  for (auto [x, y] : {std::pair{20, 270}, {105, 270}, {50, 255}, {50, 285}, {130, 270}, {215, 270}, {117, 270}}) {
    Click(x, y);
    EXPECT_EQ(Menu.customize, 1) << x << ", " << y;
  }
}

}  // namespace

namespace {

// On an 800 x 600 screen (work area 800 x 570) the ranges come from the work
// area: every default lies on its slider, and the shot zone's top edge stays
// on the screen however far the slider goes.
class SmallCustomize : public Customize {
 protected:
  void Configure(sim::Config& config) override {
    config.screenWidth = 800;
    config.screenHeight = 600;
    config.workRight = 800;
    config.workBottom = 570;
  }
};

TEST_F(SmallCustomize, DefaultsLieOnTheirSlidersAndTheZoneStaysOnScreen) {
  EXPECT_LE(Court.netBaseMin, Court.netBaseDefault);
  EXPECT_GE(Court.netBaseMax, Court.netBaseDefault);
  EXPECT_LE(Court.zoneMin, Court.zoneDefault);
  EXPECT_GE(Court.zoneMax, Court.zoneDefault);
  // The two ends a drag can reach and the middle of the track.
  for (int x : {22, 70, 118}) {
    Move(x, SliderY(4), plat::kLeftButton);
    EXPECT_GE(Court.zoneTopY, 0) << x;
    EXPECT_LT(Court.zoneTopY, Court.workBottom) << x;
    EXPECT_EQ(Court.threePointX, Court.zoneX - 150);
  }
  RestoreCustomDefaults();
  EXPECT_EQ(Court.zoneTopY, Court.workBottom - 370);
}

// A work area 550 pixels wide puts the zone's default right line at x 0.
class NarrowCustomize : public Customize {
 protected:
  void Configure(sim::Config& config) override {
    // The default right line is workRight - 550, so this width makes it exactly 0.
    config.screenWidth = config.workRight = 550;
    config.screenHeight = 600;
    config.workBottom = 570;
  }
};

TEST_F(NarrowCustomize, ZoneAtAZeroDefaultKeepsItsDefaultHeight) {
  ASSERT_EQ(Court.zoneDefault, 0.0f);
  EXPECT_EQ(Court.zoneTopY, Court.workBottom - 370);
  // The height is normally value * 370 / zoneDefault, which has no meaning for a default of 0. The
  // height then stays 370 wherever the slider goes, with the top edge at 570 - 370 = 200.
  Move(70, SliderY(4), plat::kLeftButton);
  EXPECT_EQ(Court.zoneTopY, Court.workBottom - 370);
  RestoreCustomDefaults();
  EXPECT_EQ(Court.zoneTopY, Court.workBottom - 370);
  EXPECT_EQ(Court.zoneX, 0);
}

}  // namespace
