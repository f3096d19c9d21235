// Contacts with the rim points and the basket between them. The net window
// starts at x 862; the rim points are (909, 343), (989, 343) and (1006, 349).
#include <cmath>

#include "physics/rim.h"
#include "physics_fixture.h"
#include "platform/services.h"

TEST_F(PhysicsTest, RimPointsAreNumberedFromTheFront) {
  EXPECT_EQ(RimPointX(1), 909);
  EXPECT_EQ(RimPointH(1), 343);
  EXPECT_EQ(RimPointX(2), 989);
  EXPECT_EQ(RimPointX(3), 1006);
  EXPECT_EQ(RimPointH(3), 349);
}

// Exactly above the point dx is 0, taken as 1: the ball leaves almost
// straight up, a little to the right, with 70 % of its speed.
TEST_F(PhysicsTest, BallFallingOntoTheFrontRimFromAbove) {
  sim::Advance(500);
  PlaceCentre(909, 363, 909, 368);
  Ball.vx = 0.0f;
  Ball.vy = -400.0f;
  Ball.stepSeconds = 0.0f;
  TestRim();
  double angle = std::atan2(20.0, 1.0);
  EXPECT_NEAR(Ball.vx, 0.7 * 400.0 * std::cos(angle), 0.01);
  EXPECT_NEAR(Ball.vy, 0.7 * 400.0 * std::sin(angle), 0.01);
  EXPECT_GT(Ball.vx, 0.0f);
  EXPECT_EQ(Ball.vyNow, Ball.vy);
  EXPECT_NEAR(std::hypot(Ball.vx, Ball.vy), 280.0, 0.01);
  EXPECT_EQ(Ball.vx0, Ball.vx);
  EXPECT_EQ(Ball.x, float(Ball.lastX));
  EXPECT_EQ(Ball.h, float(Ball.lastH));
  EXPECT_EQ(Ball.h0, float(Ball.lastH));
  EXPECT_EQ(Ball.arcTick, plat::TickCount());
  EXPECT_EQ(Ball.segmentTick, plat::TickCount());
  EXPECT_EQ(Ball.touched, 1);
}

TEST_F(PhysicsTest, ContactSpeedCountsTheFallSinceTheArcBegan) {
  PlaceCentre(909, 363, 909, 368);
  Ball.vx = 0.0f;
  Ball.vy = 0.0f;
  Ball.stepSeconds = 0.5f;  // falling for half a second: about 416 px/s
  TestRim();
  EXPECT_NEAR(std::hypot(Ball.vx, Ball.vy), 0.7 * 416.5, 0.05);
}

// A falling ball whose rebound is slow hops up at 150 px/s and drifts off
// at 30 px/s: to its centre's side off the front rim, forwards off the back.
TEST_F(PhysicsTest, SlowReboundBecomesASmallHop) {
  struct Case {
    const char* what;
    int cx, ch, lastCh;
    float vx, vy;
    bool hops;
    float driftVx;
    int xShift;  // new x relative to lastX
  };
  const Case cases[] = {
      {"front rim, centre right of it", 915, 363, 365, 0.0f, -100.0f, true, 30.0f, 0},
      {"front rim, centre left of it", 903, 363, 365, 0.0f, -100.0f, true, -30.0f, 0},
      {"front rim, rebound downwards", 915, 330, 332, 0.0f, -300.0f, true, 30.0f, 0},
      {"front rim, lying still on top", 909, 364, 364, 0.0f, 0.0f, true, -30.0f, 0},
      {"back rim", 985, 363, 365, 40.0f, -100.0f, true, -30.0f, -2},
      {"backboard corner", 1015, 335, 337, 40.0f, -100.0f, true, -30.0f, -2},
      {"front rim, fast enough", 909, 363, 365, 0.0f, -400.0f, false, 0.0f, 0},
      {"front rim, rising slowly", 915, 363, 360, 0.0f, 100.0f, false, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    sim::Advance(250);
    PlaceCentre(c.cx, c.ch, c.cx, c.lastCh);
    Ball.vx = c.vx;
    Ball.vy = c.vy;
    Ball.stepSeconds = 0.0f;
    Ball.backspin = 1;
    TestRim();
    EXPECT_EQ(Ball.touched, 1);
    if (!c.hops) {
      EXPECT_NE(Ball.vy, 150.0f);
      EXPECT_EQ(Ball.vy, Ball.vyNow);
      EXPECT_EQ(Ball.backspin, 1);
      continue;
    }
    EXPECT_EQ(Ball.vy, 150.0f);
    EXPECT_LT(Ball.vyNow, 150.0f);  // the response's value stays
    EXPECT_EQ(Ball.vx, c.driftVx);
    EXPECT_EQ(Ball.vx0, c.driftVx);
    EXPECT_EQ(Ball.x, float(Ball.lastX + c.xShift));
    EXPECT_EQ(Ball.x0, Ball.x);
    EXPECT_EQ(Ball.h, float(Ball.lastH));
    EXPECT_EQ(Ball.h0, float(Ball.lastH));
    EXPECT_EQ(Ball.arcTick, plat::TickCount());
    EXPECT_EQ(Ball.segmentTick, plat::TickCount());
    EXPECT_EQ(Ball.backspin, 0);
  }
}

// Between the rim points with the whole ball and less than a radius below
// the rim, going down: the centre may lie 72 to 102 px from the net's left.
TEST_F(PhysicsTest, BasketBetweenTheRimPoints) {
  struct Case {
    const char* what;
    int cx, ch, lastCh;
    int basket;
  };
  const Case cases[] = {
      {"10 below the rim, going down", 949, 333, 336, 1},
      {"10 below the rim, going up", 949, 333, 330, 0},
      {"not moving", 949, 333, 333, 0},
      {"leftmost centre", 862 + 72, 333, 336, 1},
      {"too far left", 862 + 71, 333, 336, 0},
      {"rightmost centre", 862 + 102, 333, 336, 1},
      {"too far right", 862 + 103, 333, 336, 0},
      {"level with the rim", 949, 343, 346, 0},
      {"one below the rim", 949, 342, 345, 1},
      {"24 below the rim", 949, 319, 322, 1},
      {"a radius below the rim", 949, 318, 321, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session.basketMade = 0;
    Ball.touched = 0;
    PlaceCentre(c.cx, c.ch, c.cx, c.lastCh);
    Ball.vy = -300.0f;
    TestRim();
    EXPECT_EQ(Session.basketMade, c.basket);
    EXPECT_EQ(Ball.touched, 0);
  }
}

// A contact puts the ball back at its last height, so the same step cannot
// find a basket.
TEST_F(PhysicsTest, NoBasketInTheStepOfAContact) {
  SetRimPoint(3, 949, 320);  // a point inside the hoop, under the ball
  PlaceCentre(949, 333, 949, 336);
  Ball.vy = -300.0f;
  TestRim();
  EXPECT_EQ(Ball.touched, 1);
  EXPECT_EQ(Session.basketMade, 0);
}

TEST_F(PhysicsTest, RimSoundOnlyBelowSeventyFivePixels) {
  struct Case {
    int size;
    int sound;
    int rings;
  };
  const Case cases[] = {{51, 1, 1}, {74, 1, 1}, {75, 1, 0}, {101, 1, 0}, {51, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " sound " << c.sound);
    Ball.size = c.size;
    Ball.radius = c.size / 2;
    Settings.soundEffects = c.sound;
    PlaceCentre(909, 363, 909, 368);
    Ball.vy = -400.0f;
    TestRim();
    EXPECT_EQ(Ball.touched, 1);
    std::vector<sim::SoundRecord> sounds = sim::TakeSounds();
    ASSERT_EQ(int(sounds.size()), c.rings);
    if (c.rings) {
      EXPECT_EQ(sounds[0].name, "RIM");
    }
  }
}
