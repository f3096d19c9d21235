// Grabbing the ball, and letting it go on the rim: no throw, the ball is
// taken off the rim (desktop) or served from the middle (full screen).
#include "physics/throw.h"
#include "physics_fixture.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/windows.h"

namespace {

std::intptr_t QuietProc(plat::Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  return plat::DefaultProcessing(window, id, wParam, lParam);
}

constexpr plat::Colour kRed{255, 0, 0};

class ThrowWindowsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    plat::RegisterWindowClass(QuietProc, "BALL");
    Windows.ball = plat::CreatePopup("Dunkadoo", 0, 0, 51, 51, true);
    Windows.net = plat::CreatePopup("Dunkadoo Net", 862, 161, 162, 372, false);
    plat::ShowPopup(Windows.ball, true);
    plat::ShowPopup(Windows.net, true);
    background = plat::MakeBitmap(101, 101);
    Art.ballBackDC = plat::MakeMemoryDc();
    plat::SelectBitmap(Art.ballBackDC, background);
    plat::FillBox(Art.ballBackDC, 0, 0, 101, 101, kRed);
  }
  void TearDown() override {
    plat::FreeDc(Art.ballBackDC);
    plat::FreeBitmap(background);
    background = nullptr;
    Art.ballBackDC = nullptr;
    Windows = WindowsRecord{};
  }

  // Holds the ball still with its window corner at (x, y) for five samples.
  static void HoldAt(int x, int y) {
    Throw.dragging = 1;
    for (int i = 0; i < 5; ++i) {
      sim::Advance(15);
      sim::MovePointer(x + 13, y + 13);
      SampleDrag();
    }
  }

  plat::Bitmap* background = nullptr;
};

}  // namespace

// The rim points (909, 343), (989, 343), (1006, 349) are heights; the ball
// square at (x, y) spans heights 738 - y - 51 to 738 - y.
TEST_F(ThrowWindowsTest, ReleaseOnTheRimDropsTheBallBesideTheNet) {
  struct Case {
    const char* what;
    int x, y;
    bool onRim;
  };
  const Case cases[] = {
      {"front rim inside the square", 885, 380, true},
      {"back rim inside the square", 960, 380, true},
      {"backboard corner inside the square", 970, 370, true},
      {"front rim on the square's left edge", 909, 380, false},
      {"front rim on the square's right edge", 909 - 51, 380, false},
      {"front rim just inside the right edge", 909 - 50, 380, true},
      {"front rim on the square's top edge", 885, 738 - 343, false},
      {"front rim on the square's bottom edge", 885, 738 - 343 - 51, false},
      {"front rim just inside the bottom edge", 885, 738 - 343 - 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    HoldAt(c.x, c.y);
    std::uint32_t released = plat::TickCount();
    ReleaseBall();
    if (!c.onRim) {
      EXPECT_EQ(Ball.windowX, c.x);
      EXPECT_EQ(Ball.windowY, c.y);
      EXPECT_EQ(Ball.arcTick, released);
      continue;
    }
    // Just left of the net window, its top at the rim's height value taken
    // as a screen row, falling from rest after the window's 200 ms blink.
    EXPECT_EQ(Ball.windowX, 1024 - 162 - 51);
    EXPECT_EQ(Ball.windowY, 343);
    EXPECT_EQ(Ball.x, 811.0f);
    EXPECT_EQ(Ball.h, float(738 - 343));
    EXPECT_EQ(Ball.vx0, 0.0f);
    EXPECT_EQ(Ball.vy, 0.0f);
    EXPECT_EQ(Ball.atRest, 0);
    EXPECT_EQ(Ball.arcTick, released + 200);
    plat::Rect r = plat::PopupRect(Windows.ball);
    EXPECT_EQ(r.left, 811);
    EXPECT_EQ(r.top, 343);
    EXPECT_EQ(r.right - r.left, 51);
    EXPECT_EQ(r.bottom - r.top, 51);
    EXPECT_EQ(sim::FocusName(), "ball");
    // The background under the ball is what the window shows at its new
    // place, no longer the old red.
    EXPECT_FALSE(plat::IsOpaque(plat::GetPixel(Art.ballBackDC, 25, 25)));
    EXPECT_TRUE(plat::IsOpaque(plat::GetPixel(Art.ballBackDC, 60, 60)));
  }
}

TEST_F(ThrowWindowsTest, ReleaseOnTheRimInFullScreenServesFromTheMiddle) {
  Display.fullScreen = 1;
  plat::MovePopup(Windows.ball, 0, 0, 1024, 738);
  HoldAt(885, 380);
  ReleaseBall();
  EXPECT_EQ(Ball.windowX, 512);
  EXPECT_EQ(Ball.windowY, 369);
  EXPECT_EQ(Ball.prevWindowX, 512);
  EXPECT_EQ(Ball.prevWindowY, 369);
  EXPECT_EQ(Ball.vx0, -400.0f);
  EXPECT_EQ(Ball.vy, 500.0f);
  EXPECT_EQ(Ball.h, float(738 - 369));
  EXPECT_EQ(Ball.atRest, 0);
  EXPECT_FALSE(plat::HasPendingRepaint(Windows.ball));
  EXPECT_FALSE(plat::IsOpaque(plat::GetPixel(Art.ballBackDC, 25, 25)));
}

// In full screen the press must fall inside the ball square or up to 15
// pixels left of or above it.
TEST_F(ThrowWindowsTest, FullScreenGrabTakesOnlyNearTheBall) {
  struct Case {
    int cursorX, cursorY;
    int grabs;
  };
  const Case cases[] = {
      {300, 200, 1}, {286, 200, 1}, {285, 200, 0}, {350, 200, 1}, {351, 200, 0},
      {300, 186, 1}, {300, 185, 0}, {300, 250, 1}, {300, 251, 0},
  };
  Display.fullScreen = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cursorX << "," << c.cursorY);
    Throw.dragging = 0;
    Ball.atRest = 1;
    Ball.windowX = 300;
    Ball.windowY = 200;
    sim::MovePointer(c.cursorX, c.cursorY);
    GrabBall();
    EXPECT_EQ(Throw.dragging, c.grabs);
    EXPECT_EQ(Ball.atRest, 1 - c.grabs);
  }
}

TEST_F(ThrowWindowsTest, DesktopGrabAlwaysTakesAndKeepsTheFocusOnTheBall) {
  Ball.atRest = 1;
  sim::MovePointer(5, 5);
  GrabBall();
  EXPECT_EQ(Throw.dragging, 1);
  EXPECT_EQ(Ball.atRest, 0);
  EXPECT_EQ(sim::FocusName(), "ball");
}
