// The goal animation: the ball drops behind the swishing mesh, the net comes
// to rest, and the ball restarts under the rim.
#include "game/goal_animation.h"

#include <vector>

#include "fixtures/game_fixture.h"
#include "game/court.h"
#include "game/scoreboard.h"
#include "platform/services.h"

namespace {

class GoalAnimation : public GameTest {
 public:
  // The net picture drawn and the piece under the rim saved, as resuming
  // play leaves them.
  void SetUp() override {
    GameTest::SetUp();
    Menu.active = 0;
    ShowNetWindow();
    DrawWindGauge();
    SavePatch(Windows.net, 0, 0);
  }
  // The net picture's patch under the rim, with the picture's corner at (x, y) of window.
  static void SavePatch(plat::Window* window, int x, int y) {
    plat::Dc* dc = plat::GetWindowDc(window);
    plat::Blit(Art.workDC, 0, 0, kNetPatch.width, kNetPatch.height, dc, x + kNetPatch.x, y + kNetPatch.y,
               plat::Rop::Copy);
    plat::ReleaseWindowDc(window, dc);
  }
  // Checks picture p in the patch of the net picture whose corner is at
  // (netX, netY) of window: mesh lines of the right cell in the top 79 rows,
  // the ball (or the saved net) between them.
  static void ExpectPicture(plat::Window* window, int netX, int netY, int picture) {
    const int x = netX + kNetPatch.x, y = netY + kNetPatch.y;
    int cell = picture < kGoalSteps ? Art.net1Sequence[picture] : 0;
    EXPECT_EQ(SurfacePixel(window, x + 8, y + 0), plat::OpaquePixel(MeshColour(cell)));
    EXPECT_EQ(SurfacePixel(window, x + 40, y + 40), plat::OpaquePixel(MeshColour(cell)));
    int ballTop = 7 * picture;
    const int column = 45;  // through the ball's centre: 20 + 25
    for (int row = 0; row < kNetPatch.height; ++row) {
      if (row < 79 && OnMesh(column, row)) continue;
      int ballRow = row - ballTop;
      bool inBall = picture < kGoalSteps && ballRow >= 0 && ballRow < Ball.size &&
                    plat::RgbOf(Art.ballSprite->PixelAt(Ball.size + 25, ballRow)) != 0;
      plat::Pixel expected = inBall ? Art.ballSprite->PixelAt(25, ballRow) : Art.netPatch->PixelAt(column, row);
      ASSERT_EQ(SurfacePixel(window, x + column, y + row), expected) << "row " << row;
    }
  }
};

TEST_F(GoalAnimation, EachPictureShowsTheBallBehindItsMeshCell) {
  for (int picture = 0; picture <= kGoalRestPicture; ++picture) {
    SCOPED_TRACE(picture);
    ShowGoalPicture(picture);
    ExpectPicture(Windows.net, 0, 0, picture);
  }
}

TEST_F(GoalAnimation, FullScreenPicturesGoToTheNetPicturesScreenPlace) {
  EnterFullScreenWindow();
  DrawWindGauge();
  SavePatch(Windows.ball, Display.netScreenX, Display.netScreenY);
  ShowGoalPicture(6);
  ExpectPicture(Windows.ball, Display.netScreenX, Display.netScreenY, 6);
}

TEST_F(GoalAnimation, BlocksElevenStepsThenRestartsTheBallUnderTheRimFromRest) {
  for (bool fullScreen : {false, true}) {
    SCOPED_TRACE(fullScreen);
    if (fullScreen) EnterFullScreenWindow();
    Ball.windowX = Ball.prevWindowX = 900;
    Ball.windowY = Ball.prevWindowY = 200;
    std::uint32_t start = plat::TickCount();
    PlayGoalAnimation();
    EXPECT_GE(plat::TickCount() - start, 550u);
    EXPECT_LT(plat::TickCount() - start, 600u);
    std::vector<sim::SoundRecord> sounds = sim::TakeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "GOAL");
    EXPECT_EQ(sounds[0].tick, start);
    // With the default net height on a 738-pixel work area: top at row 473,
    // left edge 60 pixels into the net picture.
    EXPECT_EQ(Ball.windowX, 922);
    EXPECT_EQ(Ball.windowY, 473);
    EXPECT_EQ(Ball.prevWindowX, 922);
    EXPECT_EQ(Ball.prevWindowY, 473);
    EXPECT_EQ(Ball.h, 265.0f);
    EXPECT_EQ(Ball.vx, 0.0f);
    EXPECT_EQ(Ball.vy, 0.0f);
    EXPECT_EQ(Ball.arcTick, plat::TickCount());
    if (!fullScreen) {
      plat::Rect rect = plat::PopupRect(Windows.ball);
      EXPECT_EQ(rect.left, 922);
      EXPECT_EQ(rect.top, 473);
      EXPECT_EQ(rect.right - rect.left, 51);
      EXPECT_EQ(sim::FocusName(), "ball");
    }
    ExpectPicture(fullScreen ? Windows.ball : Windows.net, fullScreen ? Display.netScreenX : 0,
                  fullScreen ? Display.netScreenY : 0, kGoalRestPicture);
  }
}

TEST_F(GoalAnimation, RunsSilentlyWithTheSameTimingWhenSoundIsOff) {
  Settings.soundEffects = 0;
  std::uint32_t start = plat::TickCount();
  PlayGoalAnimation();
  EXPECT_GE(plat::TickCount() - start, 550u);
  EXPECT_TRUE(sim::TakeSounds().empty());
}

}  // namespace
