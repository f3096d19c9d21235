// The time-based flight: closed-form arcs and segments, bounces, the rest
// rule, the wind, the ceiling and the spin cell.
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "game/court.h"
#include "physics/flight.h"
#include "physics/flight_scale.h"
#include "physics_fixture.h"
#include "platform/services.h"
#include "state/art.h"
#include "state/random.h"

namespace {

constexpr std::uint32_t kFrameMs = 15;

struct Sample {
  std::uint32_t tick;
  float x, h;
};

// Steps the flight every frameMs until the first floor bounce, recording the
// position after each step.
std::vector<Sample> FlyUntilFloor(std::uint32_t frameMs) {
  std::vector<Sample> path;
  std::uint32_t arc = Ball.arcTick;
  for (int i = 0; i < 2000 && Ball.arcTick == arc; ++i) {
    sim::Advance(frameMs);
    StepFlight();
    if (Ball.arcTick == arc) path.push_back({plat::TickCount(), Ball.x, Ball.h});
  }
  return path;
}

}  // namespace

TEST_F(PhysicsTest, StepFollowsTheClosedFormFromTheLaunch) {
  LaunchBall(100.0f, 300.0f, 200.0f, 400.0f);
  sim::Advance(100);
  StepFlight();
  float t = 0.1f;
  EXPECT_FLOAT_EQ(Ball.stepSeconds, t);
  EXPECT_EQ(Ball.h, 300.0f + 400.0f * t + Physics.gravity * t * t / 2);
  EXPECT_EQ(Ball.vyNow, 400.0f - Physics.gravity * t);
  EXPECT_EQ(Ball.x, 100.0f + 200.0f * t);  // the velocity of the previous step
  EXPECT_EQ(Ball.vx, 200.0f / (1 + t / 2 * 0.6f));
  EXPECT_EQ(Ball.prevWindowX, 100);
  EXPECT_EQ(Ball.prevWindowY, 738 - 300);
  EXPECT_EQ(Ball.windowX, int(Ball.x));
  EXPECT_EQ(Ball.windowY, int(738.0f - Ball.h));
  EXPECT_EQ(Ball.lastX, int(Ball.x));
  EXPECT_EQ(Ball.lastH, int(Ball.h));
}

TEST_F(PhysicsTest, ClockCountsAcrossTheTickWrap) {
  sim::Reset(ConfigStartingAt(0xFFFFFFF0u));
  LaunchBall(100.0f, 300.0f, 0.0f, 400.0f);
  sim::Advance(40);  // 0x18 after the wrap
  StepFlight();
  EXPECT_FLOAT_EQ(Ball.stepSeconds, 0.04f);
  EXPECT_GT(Ball.h, 300.0f);
}

// A slower frame rate moves the ball further per frame along the same arc.
TEST_F(PhysicsTest, SlowerFramesFollowTheSameArc) {
  LaunchBall(100.0f, 300.0f, 500.0f, 800.0f);
  std::vector<Sample> fast = FlyUntilFloor(kFrameMs);
  sim::Reset(sim::Config{});
  LaunchBall(100.0f, 300.0f, 500.0f, 800.0f);
  std::vector<Sample> slow = FlyUntilFloor(3 * kFrameMs);

  ASSERT_GT(slow.size(), 10u);
  EXPECT_NEAR(double(fast.size()), 3.0 * double(slow.size()), 3.0);
  for (const Sample& s : slow) {
    const Sample& f = fast[(s.tick - 1000) / kFrameMs - 1];
    ASSERT_EQ(f.tick, s.tick);
    EXPECT_EQ(f.h, s.h) << "tick " << s.tick;  // the arc is closed-form in time
    // x moves with the previous step's velocity, which lags a little more
    // behind the drag at the slower rate.
    EXPECT_NEAR(f.x, s.x, 0.01f * (s.x - 100.0f)) << "tick " << s.tick;
  }
}

TEST_F(PhysicsTest, FloorBounceKeepsHalfToFourFifthsOfTheSpeed) {
  SeedRandom(7);
  std::set<int> percents;
  for (int i = 0; i < 3000; ++i) {
    Ball.vy = -400.0f;
    Ball.stepSeconds = 0.25f;
    Ball.lastH = 60;
    Ball.backspin = 1;
    BounceVertical();
    float impact = -400.0f + Physics.gravity * 0.25f;
    float factor = -Ball.vy / impact;
    percents.insert(int(std::lround(factor * 100.0f)));
    ASSERT_EQ(Ball.h, 60.0f);
    ASSERT_EQ(Ball.h0, 60.0f);
    ASSERT_EQ(Ball.backspin, 0);
  }
  EXPECT_EQ(percents.size(), 30u);
  EXPECT_EQ(*percents.begin(), 50);
  EXPECT_EQ(*percents.rbegin(), 79);
}

TEST_F(PhysicsTest, DroppedBallBouncesAndComesToRest) {
  for (std::uint32_t seed : {1u, 2u, 3u, 17u, 12345u}) {
    SCOPED_TRACE(seed);
    sim::Reset(sim::Config{});
    SeedRandom(seed);
    Ball.atRest = 0;
    Ball.restRepaintSkip = 0;
    LaunchBall(300.0f, 400.0f, 0.0f, 0.0f);
    int bounces = 0;
    for (int i = 0; i < 2000 && !Ball.atRest; ++i) {
      float vyBefore = Ball.vy;
      std::uint32_t arc = Ball.arcTick;
      sim::Advance(kFrameMs);
      StepFlight();
      if (Ball.arcTick != arc) {
        ++bounces;
        float impact = vyBefore + Physics.gravity * Ball.stepSeconds;
        float factor = -Ball.vy / impact;
        EXPECT_GE(factor, 0.4999f);
        EXPECT_LE(factor, 0.7901f);
      }
      ASSERT_EQ(Ball.x, 300.0f);
    }
    EXPECT_EQ(Ball.atRest, 1);
    EXPECT_EQ(Ball.restRepaintSkip, 1);
    EXPECT_GT(bounces, 3);
    EXPECT_GE(Ball.windowY, 738 - 51 - 5);
    EXPECT_LE(std::abs(int(Ball.vyNow)), 40);
    // Settled: another step leaves the height alone.
    float h = Ball.h;
    sim::Advance(kFrameMs);
    StepFlight();
    EXPECT_EQ(Ball.h, h);
  }
}

TEST_F(PhysicsTest, WindPushesABallWithoutSpeedFromFortyOn) {
  struct Case {
    float wind;
    bool moves;
    bool canRest;
  };
  const Case cases[] = {
      {39.0f, false, true}, {-39.9f, false, true}, {40.0f, true, true},
      {-40.0f, true, true}, {41.0f, true, false},  {-41.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wind);
    sim::Reset(sim::Config{});
    SeedRandom(3);
    Ball.atRest = 0;
    Ball.touched = 0;
    Physics.wind = c.wind;
    LaunchBall(480.0f, 300.0f, 0.0f, 0.0f);
    bool moved = false;
    for (int i = 0; i < 4000 && !Ball.atRest; ++i) {  // a minute of frames
      sim::Advance(kFrameMs);
      StepFlight();
      moved = moved || Ball.x != 480.0f;
    }
    EXPECT_EQ(moved, c.moves);
    if (!c.canRest) {
      EXPECT_EQ(Ball.atRest, 0);
      EXPECT_EQ(Ball.touched, 1);  // blown against a wall, again and again
    }
    if (!c.moves) {
      EXPECT_EQ(Ball.atRest, 1);
    }
  }
}

// A wind of exactly 40 both lets the stop rule apply and keeps the
// horizontal update running: the stopped ball must stay where it stopped.
TEST_F(PhysicsTest, RollingBallStopsWhereItIsInAWindOfForty) {
  const struct {
    float vx, wind;
  } cases[] = {{100.0f, 40.0f}, {-100.0f, -40.0f}, {-300.0f, 40.0f}, {300.0f, -40.0f}, {-300.0f, 40.9f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vx << " in " << c.wind);
    sim::Reset(sim::Config{});
    SeedRandom(5);
    Ball.atRest = 0;
    Physics.wind = c.wind;
    LaunchBall(480.0f, float(Ball.size), c.vx, 0.0f);
    float stoppedAt = -1.0f;
    for (int i = 0; i < 4000 && !Ball.atRest; ++i) {
      sim::Advance(kFrameMs);
      StepFlight();
      if (Ball.vx == 0.0f && stoppedAt < 0.0f) stoppedAt = Ball.x;
      if (stoppedAt >= 0.0f) {
        ASSERT_EQ(Ball.x, stoppedAt) << "step " << i;
      }
    }
    EXPECT_EQ(Ball.atRest, 1);
    EXPECT_EQ(Ball.touched, 0);  // stopped well short of the walls
  }
}

// Gravity grows with the work area's width; the speeds under which the ball
// settles and stops grow with it, so a served ball rests about as soon on
// every screen.
TEST_F(PhysicsTest, ServedBallComesToRestOnEveryScreenWidth) {
  const struct { int width, height; } screens[] = {{1024, 738}, {1366, 738}, {1920, 1050}, {2560, 1410}, {3840, 2130}};
  for (const auto& screen : screens) {
    for (std::uint32_t seed : {1u, 7u, 42u}) {
      SCOPED_TRACE(testing::Message() << screen.width << " wide, seed " << seed);
      sim::Reset(sim::Config{});
      SeedRandom(seed);
      Court.workRight = screen.width;
      Court.workBottom = screen.height;
      PlaceRimPoints();
      Physics.pixelsPerMetre = PixelsPerMetre(screen.width);
      Physics.gravity = StandardGravity();
      Ball.atRest = 0;
      // The serve from the middle of the work area.
      LaunchBall(float(screen.width / 2), float(screen.height - screen.height / 2), -400.0f, 500.0f);
      int frames = 0;
      while (!Ball.atRest && frames < 4000) {
        sim::Advance(kFrameMs);
        StepFlight();
        ++frames;
      }
      EXPECT_LT(frames * kFrameMs, 15000u);
      EXPECT_GE(Ball.windowY, screen.height - Ball.size - 5);
    }
  }
}

TEST_F(PhysicsTest, WallBounceRestitution) {
  struct Case {
    const char* what;
    float x, h, vx;
    float low, high;  // range of the kept share of the speed
  };
  const float high = float(205 + 372 - 20) + 1.0f;  // top edge above the level
  const float low = float(205 + 372 - 20);          // exactly at the level: not above
  const Case cases[] = {
      {"right edge high up, fast", 969.0f, high, 1500.0f, 0.8f, 0.8f},
      {"right edge high up, slow", 969.0f, high, 100.0f, 0.8f, 0.8f},
      {"right edge low, fast", 969.0f, low, 500.0f, 0.35f, 0.54f},
      {"right edge low, 200", 969.0f, 300.0f, 200.9f, 0.8f, 0.8f},
      {"left edge high up, fast", -3.0f, high, -500.0f, 0.35f, 0.54f},
      {"left edge, 201", -3.0f, 300.0f, -201.0f, 0.35f, 0.54f},
      {"left edge, 200", -3.0f, 300.0f, -200.0f, 0.8f, 0.8f},
  };
  SeedRandom(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<int> percents;
    for (int i = 0; i < 400; ++i) {
      Ball.x = c.x;
      Ball.h = c.h;
      Ball.vx = c.vx;
      Ball.lastX = 12;
      Ball.arcTick = 77;
      Ball.touched = 0;
      Ball.backspin = 1;
      BounceWall();
      float factor = -Ball.vx / c.vx;
      ASSERT_GE(factor, c.low - 1e-6f);
      ASSERT_LE(factor, c.high + 1e-6f);
      percents.insert(int(std::lround(factor * 100.0f)));
      ASSERT_EQ(Ball.vx0, Ball.vx);
      ASSERT_EQ(Ball.x, 12.0f);
      ASSERT_EQ(Ball.x0, 12.0f);
      ASSERT_EQ(Ball.touched, 1);
      ASSERT_EQ(Ball.backspin, 0);
      ASSERT_EQ(Ball.segmentTick, plat::TickCount());
      ASSERT_EQ(Ball.arcTick, 77u);  // the vertical arc runs on
    }
    if (c.low != c.high) {
      EXPECT_EQ(percents.size(), 20u);
    }  // every share 35..54 occurs
  }
}

TEST_F(PhysicsTest, BallTurnsBackThreeHundredPixelsAboveTheTop) {
  LaunchBall(300.0f, 600.0f, 0.0f, 1300.0f);  // would rise to about 1614
  int highest = 0;
  bool turned = false;
  for (int i = 0; i < 400 && !turned; ++i) {
    sim::Advance(kFrameMs);
    StepFlight();
    highest = std::max(highest, Ball.lastH);
    turned = Ball.vy < 0.0f;
  }
  ASSERT_TRUE(turned);
  EXPECT_LE(highest, 738 + 300);
  EXPECT_GT(highest, 738 + 300 - 30);  // within one frame's rise of the ceiling
  EXPECT_EQ(Ball.backspin, 0);
  for (int i = 0; i < 20; ++i) {
    sim::Advance(kFrameMs);
    StepFlight();
    EXPECT_LT(Ball.h, float(highest));
  }
}

TEST_F(PhysicsTest, SpinCellChangesAfterFourPixelsAndFortyMilliseconds) {
  struct Case {
    const char* what;
    int size;
    float moved;
    std::uint32_t ms;
    float vx;
    int backspin;
    int startCell;
    int cell;  // expected afterwards
  };
  const Case cases[] = {
      {"four pixels is not enough", 51, 4.9f, 100, 300.0f, 0, 5, 5},
      {"five pixels, forty ms is not enough", 51, 5.0f, 40, 300.0f, 0, 5, 5},
      {"rolling right advances", 51, 5.0f, 41, 300.0f, 0, 5, 6},
      {"rolling left goes back", 51, -5.0f, 41, -300.0f, 0, 5, 4},
      {"backspin turns back while moving right", 51, 5.0f, 41, 300.0f, 1, 5, 4},
      {"11 wraps to 0", 51, 5.0f, 41, 300.0f, 0, 11, 0},
      {"0 wraps to 11", 51, -5.0f, 41, -300.0f, 0, 0, 11},
      {"a 75-pixel ball waits 58 ms", 75, 5.0f, 58, 300.0f, 0, 5, 5},
      {"a 75-pixel ball after 59 ms", 75, 5.0f, 59, 300.0f, 0, 5, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ball.size = c.size;
    Ball.lastSpinX = 200.0f;
    Ball.x = 200.0f + c.moved;
    Ball.lastSpinTick = 0xFFFFFFF0u;  // across the wrap
    Ball.vx = c.vx;
    Ball.backspin = c.backspin;
    Ball.spinFrame = c.startCell;
    std::uint32_t frameTick = 0xFFFFFFF0u + c.ms;
    UpdateSpinFrame(frameTick);
    EXPECT_EQ(Ball.spinFrame, c.cell);
    bool changed = c.cell != c.startCell;
    EXPECT_EQ(Ball.lastSpinTick, changed ? frameTick : 0xFFFFFFF0u);
    EXPECT_EQ(Ball.lastSpinX, changed ? Ball.x : 200.0f);
  }
}

// A thrown ball spins backwards until its first bounce, then rolls forward.
TEST_F(PhysicsTest, ThrownBallSpinsBackwardsUntilTheFirstBounce) {
  SeedRandom(5);
  LaunchBall(100.0f, 200.0f, 600.0f, 300.0f);
  Ball.backspin = 1;
  int cell = Ball.spinFrame;
  bool bounced = false;
  int forward = 0, backward = 0;
  for (int i = 0; i < 200; ++i) {
    sim::Advance(kFrameMs);
    std::uint32_t frameTick = plat::TickCount();
    StepFlight();
    UpdateSpinFrame(frameTick);
    bounced = bounced || Ball.backspin == 0;
    if (Ball.spinFrame == cell) continue;
    int step = (Ball.spinFrame - cell + 12) % 12;
    if (!bounced) {
      EXPECT_EQ(step, 11) << "frame " << i;
    }
    if (bounced && Ball.vx > 0.0f) {
      EXPECT_EQ(step, 1) << "frame " << i;
    }
    (step == 1 ? forward : backward)++;
    cell = Ball.spinFrame;
  }
  EXPECT_TRUE(bounced);
  EXPECT_GT(forward, 0);
  EXPECT_GT(backward, 0);
}

// The chosen cell of the strip becomes the left square of the sprite.
TEST_F(PhysicsTest, SpinCellIsCopiedIntoTheSprite) {
  plat::Bitmap* strip = plat::MakeBitmap(13 * 51, 51);
  plat::Bitmap* sprite = plat::MakeBitmap(2 * 51, 51);
  Art.ballStripDC = plat::MakeMemoryDc();
  Art.ballSpriteDC = plat::MakeMemoryDc();
  plat::SelectBitmap(Art.ballStripDC, strip);
  plat::SelectBitmap(Art.ballSpriteDC, sprite);
  for (int cell = 0; cell < 13; ++cell)
    plat::FillBox(Art.ballStripDC, cell * 51, 0, cell * 51 + 51, 51, {cell * 10, 0, 0});

  Ball.spinFrame = 5;
  Ball.lastSpinX = 0.0f;
  Ball.x = 10.0f;
  Ball.vx = 100.0f;
  Ball.backspin = 0;
  UpdateSpinFrame(Ball.lastSpinTick + 100);
  EXPECT_EQ(Ball.spinFrame, 6);
  EXPECT_EQ(plat::GetPixel(Art.ballSpriteDC, 0, 0), plat::OpaquePixel({60, 0, 0}));
  EXPECT_EQ(plat::GetPixel(Art.ballSpriteDC, 50, 50), plat::OpaquePixel({60, 0, 0}));
  EXPECT_FALSE(plat::IsOpaque(plat::GetPixel(Art.ballSpriteDC, 51, 0)));  // the mask square is left alone

  plat::FreeDc(Art.ballStripDC);
  plat::FreeDc(Art.ballSpriteDC);
  plat::FreeBitmap(strip);
  plat::FreeBitmap(sprite);
  Art.ballStripDC = Art.ballSpriteDC = nullptr;
}
