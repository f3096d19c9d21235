// The drag samples and the launch velocity taken from them.
#include <cmath>

#include "physics/throw.h"
#include "physics_fixture.h"
#include "platform/services.h"

namespace {

// Five drag samples, the cursor moving (stepX, stepY) every stepMs,
// starting with the cursor at (x, y).
void Drag(int x, int y, int stepX, int stepY, std::uint32_t stepMs) {
  Throw.dragging = 1;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) sim::Advance(stepMs);
    sim::MovePointer(x + i * stepX, y + i * stepY);
    SampleDrag();
  }
}

}  // namespace

TEST_F(PhysicsTest, ReleaseVelocityFromTheLastFourIntervals) {
  struct Case {
    const char* what;
    int stepX, stepY;  // cursor movement per 15 ms sample
    float vx0, vy;     // launch velocity after the limit
  };
  const Case cases[] = {
      {"60 right and 60 up in 60 ms", 15, -15, 595.0f, 595.0f},
      {"3 px/ms right is limited", 45, 0, 1300.0f, 0.0f},
      {"3 px/ms up is limited", 0, -45, 0.0f, 1300.0f},
      {"3 px/ms left is limited", -45, 0, -1300.0f, 0.0f},
      {"3 px/ms down is limited", 0, 45, 0.0f, -1300.0f},
      {"diagonal: each component on its own", 45, -45, 1300.0f, 1300.0f},
      {"no movement", 0, 0, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Drag(200, 400, c.stepX, c.stepY, 15);
    ReleaseBall();
    EXPECT_EQ(Throw.dragging, 0);
    EXPECT_EQ(Ball.vx0, c.vx0);
    EXPECT_EQ(Ball.vy, c.vy);
    // The first flight step ran at the release tick: no time, no distance.
    EXPECT_EQ(Ball.vx, c.vx0);
    EXPECT_EQ(Ball.x, float(200 + 4 * c.stepX - 13));
    EXPECT_EQ(Ball.arcTick, plat::TickCount());
    EXPECT_EQ(Ball.backspin, 1);
    EXPECT_EQ(Ball.touched, 0);
    EXPECT_EQ(Ball.bounceMute, 0);
  }
}

TEST_F(PhysicsTest, ReleasePointIsTheCursorOfTheNewestSample) {
  Drag(200, 400, 15, -15, 15);
  ReleaseBall();
  EXPECT_EQ(Throw.releaseX, 260);
  EXPECT_EQ(Throw.releaseH, 738 - 340);
  EXPECT_EQ(Ball.h0, float(738 - (340 - 13)));
}

// Two samples with the same tick (a release before any drag sample after
// start-up, or a coarse clock) would divide by zero: the ball just drops.
TEST_F(PhysicsTest, ReleaseWithoutElapsedTimeDropsTheBall) {
  struct Case {
    const char* what;
    std::uint32_t newest, oldest;
  };
  const Case cases[] = {
      {"all samples still zero", 0, 0},
      {"same tick", 5000, 5000},
      {"newest before oldest", 5000, 5010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Throw.histX[0] = 300;
    Throw.histY[0] = 200;
    Throw.histTime[0] = c.newest;
    Throw.histTime[4] = c.oldest;
    Ball.windowX = 300;
    Ball.windowY = 200;
    ReleaseBall();
    EXPECT_EQ(Ball.vx0, 0.0f);
    EXPECT_EQ(Ball.vx, 0.0f);
    EXPECT_EQ(Ball.vy, 0.0f);
    EXPECT_TRUE(std::isfinite(Ball.x));
    EXPECT_TRUE(std::isfinite(Ball.h));
    EXPECT_EQ(Ball.h, float(738 - 200));
  }
}

// The interval is a signed difference of unsigned ticks: a drag across the
// wrap of the clock measures the right time.
TEST_F(PhysicsTest, ReleaseVelocityAcrossTheTickWrap) {
  sim::Reset(ConfigStartingAt(0xFFFFFFE0u));
  Drag(200, 400, 15, -15, 15);
  ReleaseBall();
  EXPECT_EQ(Ball.vx0, 595.0f);
  EXPECT_EQ(Ball.vy, 595.0f);
}

TEST_F(PhysicsTest, DraggedBallStopsAtTheWorkAreaEdges) {
  struct Case {
    int cursorX, cursorY;
    int windowX, windowY;
  };
  const Case cases[] = {
      {5, 5, 0, 0}, {1020, 300, 1024 - 51, 287}, {300, 760, 287, 738 - 51}, {100, 13, 87, 0}, {13, 100, 0, 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cursorX << "," << c.cursorY);
    sim::MovePointer(c.cursorX, c.cursorY);
    SampleDrag();
    EXPECT_EQ(Ball.windowX, c.windowX);
    EXPECT_EQ(Ball.windowY, c.windowY);
    EXPECT_EQ(Throw.histX[0], c.windowX);
    EXPECT_EQ(Throw.histY[0], c.windowY);
  }
}

TEST_F(PhysicsTest, DragSamplesShiftNewestFirst) {
  Drag(100, 300, 10, -5, 15);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Throw.histX[i], 100 + (4 - i) * 10 - 13);
    EXPECT_EQ(Throw.histY[i], 300 - (4 - i) * 5 - 13);
    EXPECT_EQ(Throw.histTime[i], 1000u + std::uint32_t(4 - i) * 15u);
  }
  EXPECT_EQ(Ball.prevWindowX, 100 + 30 - 13);
}

TEST_F(PhysicsTest, DraggedBallNearTheNet) {
  // The net window: x 862..1024, heights 205..577; the margin is 13.
  struct Case {
    const char* what;
    int windowX, windowY;
    int nearNet;
  };
  const Case cases[] = {
      {"right edge just inside the margin", 862 - 13 - 51 + 1, 400, 1},
      {"right edge on the margin", 862 - 13 - 51, 400, 0},
      {"bottom edge just below the top margin", 900, 738 - (577 + 13 - 1) - 51, 1},
      {"bottom edge on the top margin", 900, 738 - (577 + 13) - 51, 0},
      {"top edge just above the bottom margin", 900, 738 - (205 - 13 + 1), 1},
      {"top edge on the bottom margin", 900, 738 - (205 - 13), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::MovePointer(c.windowX + 13, c.windowY + 13);
    SampleDrag();
    ASSERT_EQ(Ball.windowX, c.windowX);
    ASSERT_EQ(Ball.windowY, c.windowY);
    EXPECT_EQ(Ball.nearNet, c.nearNet);
  }
}
