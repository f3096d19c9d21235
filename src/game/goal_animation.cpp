// The goal animation: eleven pictures of the mesh swishing with the ball
// dropping behind it, composed in a scratch picture over the saved piece of
// the net under the rim.
#include "game/goal_animation.h"

#include "art/ball_drawing.h"
#include "game/court.h"
#include "game/net_target.h"
#include "physics/flight.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/game_sound.h"
#include "state/windows.h"

namespace {

// One mesh cell of NET1.
constexpr int kMeshWidth = 95, kMeshHeight = 79;
constexpr std::uint32_t kStepMs = 50;
// The ball drops 7 pixels per step, 20 pixels in from the area's left.
constexpr int kBallX = 20, kBallDrop = 7;
// The ball restarts with its left edge this far into the net picture and
// its top edge this far above the picture's bottom.
constexpr int kRestartInset = 60;

}  // namespace

void PlayGoalAnimation() {
  bool desktop = Display.fullScreen == 0;
  // The ball leaves the picture: its square is redrawn without it.
  MoveBallFrame();
  if (desktop) plat::MovePopup(Windows.ball, 0, 0, 0, 0);
  PlayGameSound("GOAL");

  for (int step = 0; step < kGoalSteps; ++step) {
    std::uint32_t stepTick = plat::TickCount();
    ShowGoalPicture(step);
    plat::WaitUntilTick(stepTick + kStepMs);
  }
  ShowGoalPicture(kGoalRestPicture);
  if (desktop) plat::FocusPopup(Windows.ball);

  // The ball comes back under the rim, level with where the animation left
  // it, and falls from rest.
  const plat::Rect net = NetHome();
  Ball.windowX = Ball.prevWindowX = net.left + kRestartInset;
  Ball.windowY = Ball.prevWindowY = net.bottom - kRestartInset;
  int backX = 0, backY = 0;
  if (desktop) {
    plat::MovePopup(Windows.ball, Ball.windowX, Ball.windowY, Ball.size, Ball.size);
  } else {
    backX = Ball.windowX;
    backY = Ball.windowY;
  }
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, dc, backX, backY, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
  LaunchBall(float(Ball.windowX), float(Court.netBase + kRestartInset), 0.0f, 0.0f);
}

void ShowGoalPicture(int picture) {
  plat::Dc* scratch = Art.netPatch2DC;
  plat::Blit(scratch, 0, 0, kNetPatch.width, kNetPatch.height, Art.workDC, 0, 0, plat::Rop::Copy);
  int meshCell = 0;
  if (picture >= 0 && picture < kGoalSteps) {
    int ballY = kBallDrop * picture;
    plat::Blit(scratch, kBallX, ballY, Ball.size, Ball.size, Art.ballSpriteDC, Ball.size, 0, plat::Rop::AndNot);
    plat::Blit(scratch, kBallX, ballY, Ball.size, Ball.size, Art.ballSpriteDC, 0, 0, plat::Rop::Or);
    meshCell = Art.net1Sequence[picture];
  }
  // The mesh goes over the ball: the ball drops behind it.
  int cellX = kMeshWidth * meshCell;
  plat::Blit(scratch, 0, 0, kMeshWidth, kMeshHeight, Art.maskDC, cellX, 0, plat::Rop::AndNot);
  plat::Blit(scratch, 0, 0, kMeshWidth, kMeshHeight, Art.net1DC, cellX, 0, plat::Rop::Or);

  NetTarget at = CurrentNetTarget();
  plat::Dc* dc = plat::GetWindowDc(at.window);
  plat::Blit(dc, at.x + kNetPatch.x, at.y + kNetPatch.y, kNetPatch.width, kNetPatch.height, scratch, 0, 0,
             plat::Rop::Copy);
  plat::ReleaseWindowDc(at.window, dc);
}
