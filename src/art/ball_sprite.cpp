// The ball strip and the ball sprite: the left square of the sprite holds
// the cell being shown, the right square the mask cell (cell 12).
#include "art/art.h"
#include "art/ball_drawing.h"
#include "platform/draw.h"
#include "resources/resources.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/defaults.h"
#include "state/physics.h"
#include "state/settings.h"
#include "state/throw.h"

namespace {

void CopySpriteCells() {
  ForgetShownBall();
  plat::Blit(Art.ballSpriteDC, 0, 0, Ball.size, Ball.size, Art.ballStripDC, 0, 0, plat::Rop::Copy);
  plat::Blit(Art.ballSpriteDC, Ball.size, 0, Ball.size, Ball.size, Art.ballStripDC, 12 * Ball.size, 0, plat::Rop::Copy);
}

}  // namespace

int MaxBallSize() {
  int size = int(Physics.ballSizeMax);
  return size > 0 ? size : kBallSizeMax;
}

const char* BallStripName(int ballKind) {
  static const char* const kStrips[9] = {"BALLS",  "SOCCER", "MARBLE", "BEACH", "BASEBALL",
                                         "TENNIS", "EYE",    "EARTH",  "HAPPY"};
  return ballKind >= 0 && ballKind < 9 ? kStrips[ballKind] : kStrips[0];
}

void BuildBallSprite() {
  Art.ballStripDC = plat::MakeMemoryDc();
  Art.ballStrip = res::FindPicture("BALLS");
  plat::SelectPicture(Art.ballStripDC, Art.ballStrip);
  int maxBall = MaxBallSize();
  Art.ballSprite = plat::MakeBitmap(2 * maxBall, maxBall);
  Art.ballSpriteDC = plat::MakeMemoryDc();
  plat::SelectBitmap(Art.ballSpriteDC, Art.ballSprite);
  CopySpriteCells();
}

void RebuildBallImages() {
  plat::Dc* temporary = plat::MakeMemoryDc();
  plat::SelectBitmap(Art.ballStripDC, Art.scaledBallStrip);
  Art.ballStrip = res::FindPicture(BallStripName(Settings.ballKind));
  plat::SelectPicture(temporary, Art.ballStrip);
  // The buffers hold balls up to the largest size; a wanted size outside
  // 1..max is held at the nearest end rather than overrunning them.
  int from = int(Physics.ballSizeDefault), to = Physics.ballSizeWanted;
  if (from < 1) from = 51;
  if (to < 1) to = 1;
  if (to > MaxBallSize()) to = MaxBallSize();
  plat::StretchBlit(Art.ballStripDC, 0, 0, 13 * to, to, temporary, 0, 0, 13 * from, from);
  Ball.size = to;
  CopySpriteCells();
  plat::FreeDc(temporary);
  Throw.grabOffset = Ball.size / 2 - 12;
  Ball.radius = Ball.size / 2;
}
