#include "physics/rim.h"

#include <cmath>

#include "game/game_flow.h"
#include "game/goal_animation.h"
#include "platform/services.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/game_sound.h"
#include "state/physics.h"
#include "state/session.h"
#include "state/settings.h"

namespace {

constexpr int kFrontRim = 1, kBackRim = 2, kBoardCorner = 3;
// The rebound keeps this share of the speed.
constexpr float kRimRestitution = 0.7f;
// A falling ball whose rebound is slower than this hops instead.
constexpr float kHopSpeed = 150.0f;
constexpr float kHopDrift = 30.0f;
// Balls this large are too soft to ring the rim.
constexpr int kSilentRimSize = 75;

void HopOffPoint(int point) {
  Ball.vy = kHopSpeed;
  Ball.h = Ball.h0 = float(Ball.lastH);
  Ball.arcTick = Ball.segmentTick = plat::TickCount();
  Ball.backspin = 0;
  if (point == kFrontRim) {
    // Off the front rim the ball rolls to the side its centre is on.
    bool centreRightOfPoint = float(RimPointX(point)) < Ball.x + float(Ball.radius);
    Ball.vx = Ball.vx0 = centreRightOfPoint ? kHopDrift : -kHopDrift;
    Ball.x = Ball.x0 = float(Ball.lastX);
  } else {
    // Off the back rim or the board it always rolls forward.
    Ball.x = Ball.x0 = float(Ball.lastX - 2);
    Ball.vx = Ball.vx0 = -kHopDrift;
  }
}

bool CentreInHoop(int cx, int ch) {
  return cx <= RimPointX(kBackRim) - Ball.radius && cx >= RimPointX(kFrontRim) + Ball.radius &&
         ch < RimPointH(kFrontRim) && ch > RimPointH(kFrontRim) - Ball.radius;
}

}  // namespace

bool BallInHoop() { return CentreInHoop(int(float(Ball.radius) + Ball.x), int(Ball.h - float(Ball.radius))); }

int RimPointX(int n) { return Court.rimPoint[n][0]; }
int RimPointH(int n) { return Court.rimPoint[n][1]; }

void TestRim() {
  // The centre is taken once: a contact moves the ball, but every point and
  // the basket are tested against where it was.
  int cx = int(float(Ball.radius) + Ball.x);
  int ch = int(Ball.h - float(Ball.radius));

  for (int point = kFrontRim; point <= kBoardCorner; ++point) {
    int dx = cx - RimPointX(point);
    int dh = ch - RimPointH(point);
    float dist = std::sqrt(float(dx * dx + dh * dh));
    if (!(float(Ball.radius) > dist)) continue;
    bool falling = float(Ball.lastH) >= Ball.h;
    BounceOffPoint(dx, dh);
    if (Ball.vyNow < kHopSpeed && falling) HopOffPoint(point);
    if (Ball.size < kSilentRimSize) PlayGameSound("RIM");
    Ball.touched = 1;
  }

  // A basket: the ball in the hoop, going down, and not put there by hand.
  bool inHoop = CentreInHoop(cx, ch);
  if (!inHoop) Ball.startedInHoop = 0;
  if (inHoop && float(Ball.lastH) > Ball.h && Ball.startedInHoop == 0) {
    Session.basketMade = 1;
    PlayGoalAnimation();
    JudgeShot();
  }
}

void BounceOffPoint(int dx, int dh) {
  if (dx == 0) dx = 1;  // straight above or below: leave slightly to the right
  float angle = std::atan2(float(dh), float(dx));
  Ball.vyNow = Physics.gravity * Ball.stepSeconds + Ball.vy;
  float speed = std::sqrt(Ball.vx * Ball.vx + Ball.vyNow * Ball.vyNow);
  std::uint32_t now = plat::TickCount();

  Ball.vx = Ball.vx0 = std::cos(angle) * speed * kRimRestitution;
  Ball.segmentTick = now;
  Ball.x = Ball.x0 = float(Ball.lastX);

  Ball.vyNow = Ball.vy = std::sin(angle) * speed * kRimRestitution;
  Ball.h = Ball.h0 = float(Ball.lastH);
  Ball.arcTick = now;
}
