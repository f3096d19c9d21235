#include "physics/throw.h"

#include <cstdint>

#include "app/display_modes.h"
#include "game/game_flow.h"
#include "game/scoreboard.h"
#include "physics/flight.h"
#include "physics/rim.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/physics.h"
#include "state/throw.h"
#include "state/windows.h"

namespace {

// A press this far left of or above the full-screen ball still grabs it.
constexpr int kGrabMargin = 15;
// The dragged ball counts as near the net inside this margin.
constexpr int kDragNetMargin = 13;
// How long the shrunk ball window lets the desktop under it repaint.
constexpr std::uint32_t kRepaintPauseMs = 200;

int Clamped(int value, int low, int high) {
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

bool IsDraggedNearNet(int x, int y) {
  int topHeight = Court.workBottom - y;
  int bottomHeight = topHeight - Ball.size;
  return x + Ball.size > Court.workRight - Court.netWidth - kDragNetMargin &&
         bottomHeight < Court.netBase + Court.netHeight + kDragNetMargin && topHeight > Court.netBase - kDragNetMargin;
}

// The first rim point strictly inside the ball square at (x, y), or 0.
int RimPointUnderBall(int x, int y) {
  int topHeight = Court.workBottom - y;
  int bottomHeight = topHeight - Ball.size;
  for (int point = 1; point <= 3; ++point) {
    int px = RimPointX(point), ph = RimPointH(point);
    if (x < px && px < x + Ball.size && bottomHeight < ph && ph < topHeight) return point;
  }
  return 0;
}

// Stores what the ball window shows at (x, y) of its surface as the
// background under the ball.
void StoreBackgroundUnderBall(int x, int y) {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, dc, x, y, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

// Desktop display: the ball is taken off the rim and let fall just left of
// the net window.
void DropBesideNet(int releaseX, int releaseY) {
  // Erase the ball where it was let go.
  plat::MovePopup(Windows.ball, releaseX, releaseY, Ball.size, Ball.size);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, 0, 0, Ball.size, Ball.size, Art.ballBackDC, 0, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);

  Ball.windowX = Court.workRight - Court.netWidth - Ball.size;
  Ball.windowY = RimPointH(1);  // the rim's height value, taken as a screen row
  plat::FocusPopup(Windows.ball);
  // Shrunk to nothing for a moment, the window lets the desktop under its
  // new place repaint before that place is saved as the ball's background.
  plat::MovePopup(Windows.ball, 0, 0, 0, 0);
  plat::SleepMs(kRepaintPauseMs);
  plat::MovePopup(Windows.ball, Ball.windowX, Ball.windowY, Ball.size, Ball.size);
  StoreBackgroundUnderBall(0, 0);

  LaunchBall(float(Ball.windowX), float(Court.workBottom - Ball.windowY), 0.0f, 0.0f);
  Ball.atRest = 0;
  StepFlight();
}

}  // namespace

void GrabBall() {
  if (Display.fullScreen == 0) {
    Throw.dragging = 1;
    Ball.atRest = 0;
    // Both windows come to the front, the ball last, which keeps the focus.
    plat::FocusPopup(Windows.net);
    if (plat::HasPendingRepaint(Windows.net) && Ball.nearNet == 0) DrawWindGauge();
    plat::FocusPopup(Windows.ball);
    JudgePendingShot();
    return;
  }
  int cx = 0, cy = 0;
  plat::GetPointerPos(&cx, &cy);
  bool onBall = Ball.windowX - kGrabMargin < cx && cx < Ball.windowX + Ball.size && Ball.windowY - kGrabMargin < cy &&
                cy < Ball.windowY + Ball.size;
  if (onBall) {
    Throw.dragging = 1;
    Ball.atRest = 0;
  }
  JudgePendingShot();
}

void SampleDrag() {
  Ball.prevWindowX = Ball.windowX;
  Ball.prevWindowY = Ball.windowY;
  int cx = 0, cy = 0;
  plat::GetPointerPos(&cx, &cy);
  for (int i = 4; i > 0; --i) {
    Throw.histX[i] = Throw.histX[i - 1];
    Throw.histY[i] = Throw.histY[i - 1];
    Throw.histTime[i] = Throw.histTime[i - 1];
  }
  // The ball stops at the edges of the work area while the cursor goes on.
  Ball.windowX = Clamped(cx - Throw.grabOffset, 0, Court.workRight - Ball.size);
  Ball.windowY = Clamped(cy - Throw.grabOffset, 0, Court.workBottom - Ball.size);
  Throw.histX[0] = Ball.windowX;
  Throw.histY[0] = Ball.windowY;
  Throw.histTime[0] = plat::TickCount();
  Ball.nearNet = IsDraggedNearNet(Ball.windowX, Ball.windowY) ? 1 : 0;
}

void ReleaseBall() {
  Throw.dragging = 0;
  Ball.backspin = 1;
  Ball.prevWindowX = Ball.windowX;
  Ball.prevWindowY = Ball.windowY;
  int releaseX = Ball.windowX, releaseY = Ball.windowY;

  Throw.releaseX = Throw.histX[0] + Throw.grabOffset;
  Throw.releaseH = Court.workBottom - (Throw.histY[0] + Throw.grabOffset);

  // Velocity over the last four sample intervals, in pixels per millisecond.
  // Samples with no time between them (a release before any drag sample)
  // carry no movement: the ball then drops.
  auto dt = std::int32_t(Throw.histTime[0] - Throw.histTime[4]);
  float ux = 0.0f, uy = 0.0f;
  if (dt > 0) {
    ux = float(Throw.histX[0] - Throw.histX[4]) / float(dt);
    uy = float(Throw.histY[0] - Throw.histY[4]) / float(dt);
  }
  Ball.vx0 = Ball.vx = ux * Physics.pixelsPerMetre * Physics.sensitivity;
  Ball.vy = Ball.vyNow = -(uy * Physics.pixelsPerMetre * Physics.sensitivity);

  // Each component is limited on its own, so a diagonal throw can be faster.
  float max = Physics.maxThrowSpeed;
  if (Ball.vx0 > max) Ball.vx0 = max;
  if (Ball.vy > max) Ball.vy = max;
  if (Ball.vx0 < -max) Ball.vx0 = -max;
  if (Ball.vy < -max) Ball.vy = -max;

  Ball.arcTick = Ball.segmentTick = plat::TickCount();
  Ball.x = Ball.x0 = float(releaseX);
  Ball.h0 = Ball.h = float(Court.workBottom - releaseY);
  StartFromHere();
  StepFlight();
  Ball.touched = 0;
  Ball.bounceMute = 0;

  // Let go on the rim: no throw.
  if (RimPointUnderBall(releaseX, releaseY) == 0) return;
  if (Display.fullScreen == 0)
    DropBesideNet(releaseX, releaseY);
  else
    ServeAnewInFullScreen(releaseX, releaseY);  // from the middle, off to the left and upwards
}
