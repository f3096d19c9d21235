#include "physics/flight.h"

#include <cstdlib>

#include "game/game_flow.h"
#include "physics/bounce_sound.h"
#include "physics/rim.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/defaults.h"
#include "state/physics.h"
#include "state/random.h"

namespace {

// The ceiling lies this far above the top of the work area.
constexpr int kCeilingAboveTop = 300;
// A ball this close to the floor, moving this slowly, settles.
constexpr int kSettleGap = 5;
constexpr float kSettleSpeed = 40.0f;
// A wind this strong pushes a ball that has no horizontal speed; a stronger
// one also keeps a slow ball from stopping.
constexpr int kPushingWind = 40;
// Below these speeds a rolling ball stops.
constexpr float kStopRollSpeed = 130.0f;
constexpr float kStopRollVertical = 30.0f;
// The settle and stop speeds above hold for a 1024-pixel-wide work area.
constexpr float kReferencePixelsPerMetre = 85.0f;
// The right wall keeps the ball inside this gap (the backboard's face).
constexpr int kRightWallGap = 5;

float SecondsSince(std::uint32_t now, std::uint32_t then) {
  return float(now - then) / 1000.0f;  // unsigned difference: safe across the wrap
}

int Truncated(float value) { return int(value); }

// A bounce keeps between 50 % and 79 % of the speed at impact.
float VerticalRestitution() { return 0.5f + float(RandomNumber() % 30) / 100.0f; }
// A fast ball keeps 35 % to 54 % against a low wall.
float SlowingRestitution() { return 0.35f + float(RandomNumber() % 20) / 100.0f; }

// Gravity grows with the work area's width, and so do the settle and stop
// speeds: with fixed ones, one frame of a wide screen's gravity stays above
// them and the ball hops on the floor for a minute before it rests.
float SpeedScale() { return Physics.pixelsPerMetre > 0.0f ? Physics.pixelsPerMetre / kReferencePixelsPerMetre : 1.0f; }

// The truncated magnitude of a speed, for the comparisons with the limits.
float WholeSpeed(float speed) { return float(std::abs(Truncated(speed))); }

bool IsSettling() {
  float windowY = float(Court.workBottom) - Ball.h;
  return Ball.vx == 0.0f && windowY >= float(Court.workBottom - Ball.size - kSettleGap) &&
         WholeSpeed(Ball.vyNow) <= kSettleSpeed * SpeedScale();
}

void StepVertical(float t) {
  if (IsSettling()) {
    if (Ball.atRest == 0) {
      Ball.atRest = 1;
      Ball.restRepaintSkip = 1;
    }
    return;
  }
  // With gravity negative this grows with the time since the arc began; it
  // is only ever compared by magnitude.
  Ball.vyNow = Ball.vy - Physics.gravity * t;
  Ball.h = Ball.h0 + Ball.vy * t + Physics.gravity * t * t / 2;
}

void StepHorizontal(float segmentSeconds, std::uint32_t now) {
  float t = segmentSeconds;
  Ball.stepSeconds = t;
  Ball.x = Ball.x0 + Ball.vx * t;  // the velocity of the previous step
  Ball.vx = Ball.vx0 / (1 + t / 2 * Physics.airDrag) + Physics.wind * t;
  if (Ball.x > float(Court.workRight - Ball.size - kRightWallGap)) BounceWall();
  if (Ball.x < 0.0f) BounceWall();
  float scale = SpeedScale();
  if (WholeSpeed(Ball.vx) < kStopRollSpeed * scale && WholeSpeed(Ball.vyNow) < kStopRollVertical * scale &&
      std::abs(Truncated(Physics.wind)) <= kPushingWind) {
    // The ball stops where it is: a wind of exactly the pushing strength
    // keeps this update running, and it must go on from here, not from
    // where the segment began.
    Ball.vx = Ball.vx0 = 0.0f;
    Ball.x0 = Ball.x;
    Ball.segmentTick = now;
  }
}

// Near the net the ball may meet the rim or the backboard.
bool IsNearNet() {
  return Ball.x + float(Ball.size) > float(Court.workRight - Court.netWidth - 20) &&
         Ball.h - float(Ball.size) < float(Court.netBase + Court.netHeight + 20) && Ball.h > float(Court.netBase - 20);
}

}  // namespace

void LaunchBall(float x, float h, float vx0, float vy) {
  Ball.x = Ball.x0 = x;
  Ball.h = Ball.h0 = h;
  Ball.vx = Ball.vx0 = vx0;
  Ball.vy = Ball.vyNow = vy;
  Ball.segmentTick = Ball.arcTick = plat::TickCount();
  StartFromHere();
}

void StartFromHere() {
  Ball.lastX = Truncated(Ball.x);
  Ball.lastH = Truncated(Ball.h);
  // A ball that starts inside the hoop has to leave it before it can score.
  Ball.startedInHoop = BallInHoop() ? 1 : 0;
}

void StepFlight() {
  Ball.prevWindowX = Truncated(Ball.x);
  Ball.prevWindowY = Truncated(float(Court.workBottom) - Ball.h);

  std::uint32_t now = plat::TickCount();
  Ball.segmentSeconds = SecondsSince(now, Ball.segmentTick);
  Ball.arcSeconds = SecondsSince(now, Ball.arcTick);
  Ball.stepSeconds = Ball.arcSeconds;

  StepVertical(Ball.arcSeconds);

  if (Ball.h < float(Ball.size)) {
    BounceVertical();
    JudgePendingShot();
    PlayBounceSound();
  }
  if (Ball.h > float(Court.workBottom + kCeilingAboveTop)) BounceVertical();

  if (Ball.vx != 0.0f || std::abs(Truncated(Physics.wind)) >= kPushingWind) StepHorizontal(Ball.segmentSeconds, now);

  Ball.nearNet = 0;
  if (IsNearNet()) {
    Ball.nearNet = 1;
    TestRim();
  }

  Ball.lastX = Truncated(Ball.x);
  Ball.lastH = Truncated(Ball.h);
  Ball.windowX = Truncated(Ball.x);
  Ball.windowY = Truncated(float(Court.workBottom) - Ball.h);
}

void BounceVertical() {
  float impact = Ball.vy + Physics.gravity * Ball.stepSeconds;
  Ball.vy = -VerticalRestitution() * impact;
  Ball.h = Ball.h0 = float(Ball.lastH);
  Ball.arcTick = plat::TickCount();
  Ball.backspin = 0;
}

void BounceWall() {
  // High up on the right the ball meets the backboard, which gives it back
  // most of its speed; elsewhere a fast ball loses much of it.
  float factor = 0.8f;
  bool againstBoard = Ball.h > float(Court.netBase + Court.netHeight - 20) && Ball.x > 100.0f;
  if (!againstBoard && std::abs(Truncated(Ball.vx)) > 200) factor = SlowingRestitution();
  Ball.vx0 = Ball.vx = -factor * Ball.vx;
  Ball.touched = 1;
  Ball.segmentTick = plat::TickCount();
  Ball.x = Ball.x0 = float(Ball.lastX);
  Ball.backspin = 0;
}

void UpdateSpinFrame(std::uint32_t frameTick) {
  int moved = std::abs(Truncated(Ball.x - Ball.lastSpinX));
  std::uint32_t minimumMs = std::uint32_t(Ball.size * 40 / kBallSizeDefault);
  if (moved <= Truncated(Ball.spinStep) || frameTick - Ball.lastSpinTick <= minimumMs) return;
  Ball.lastSpinX = Ball.x;
  Ball.lastSpinTick = frameTick;
  // A thrown ball turns backwards until its first bounce, then rolls the way
  // it moves.
  if (Ball.vx > 0.0f && Ball.backspin == 0)
    Ball.spinFrame = Ball.spinFrame == 11 ? 0 : Ball.spinFrame + 1;
  else
    Ball.spinFrame = Ball.spinFrame == 0 ? 11 : Ball.spinFrame - 1;
  if (Art.ballSpriteDC && Art.ballStripDC)
    plat::Blit(Art.ballSpriteDC, 0, 0, Ball.size, Ball.size, Art.ballStripDC, Ball.spinFrame * Ball.size, 0,
               plat::Rop::Copy);
}
