// The ball's frame drawing. Four to six block copies a frame, no allocation:
// every surface used here is made once at start-up.
#include "art/ball_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "platform/draw.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/display.h"
#include "state/windows.h"

void MoveBallFrame() {
  const int dx = std::abs(Ball.windowX - Ball.prevWindowX);
  const int dy = std::abs(Ball.windowY - Ball.prevWindowY);
  Ball.frameWidth = dx + Ball.size;
  Ball.frameHeight = dy + Ball.size;
  const int left = std::min(Ball.windowX, Ball.prevWindowX);
  const int top = std::min(Ball.windowY, Ball.prevWindowY);
  if (Display.fullScreen == 0) plat::MovePopup(Windows.ball, left, top, Ball.frameWidth, Ball.frameHeight);

  // What the screen shows over the union, the old ball included.
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  const int sx = Display.fullScreen == 0 ? 0 : left;
  const int sy = Display.fullScreen == 0 ? 0 : top;
  plat::Blit(Art.frameDC, 0, 0, Ball.frameWidth, Ball.frameHeight, dc, sx, sy, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);

  // The old ball gives way to the background saved under it...
  const int oldX = Ball.prevWindowX < Ball.windowX ? 0 : dx;
  const int oldY = Ball.prevWindowY < Ball.windowY ? 0 : dy;
  plat::Blit(Art.frameDC, oldX, oldY, Ball.size, Ball.size, Art.ballBackDC, 0, 0, plat::Rop::Copy);
  // ...and the background under the new ball is kept for the next frame.
  Ball.frameOffsetX = Ball.windowX < Ball.prevWindowX ? 0 : dx;
  Ball.frameOffsetY = Ball.windowY < Ball.prevWindowY ? 0 : dy;
  plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, Art.frameDC, Ball.frameOffsetX, Ball.frameOffsetY,
             plat::Rop::Copy);
}

void ComposeBall() {
  plat::Blit(Art.frameDC, Ball.frameOffsetX, Ball.frameOffsetY, Ball.size, Ball.size, Art.ballSpriteDC, Ball.size, 0,
             plat::Rop::AndNot);
  plat::Blit(Art.frameDC, Ball.frameOffsetX, Ball.frameOffsetY, Ball.size, Ball.size, Art.ballSpriteDC, 0, 0,
             plat::Rop::Or);
}

void ShowBallFrame() {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  const int x = Display.fullScreen == 0 ? 0 : Ball.windowX - Ball.frameOffsetX;
  const int y = Display.fullScreen == 0 ? 0 : Ball.windowY - Ball.frameOffsetY;
  plat::Blit(dc, x, y, Ball.frameWidth, Ball.frameHeight, Art.frameDC, 0, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void DrawBallInPlace() {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, 0, 0, Ball.size, Ball.size, Art.ballSpriteDC, Ball.size, 0, plat::Rop::AndNot);
  plat::Blit(dc, 0, 0, Ball.size, Ball.size, Art.ballSpriteDC, 0, 0, plat::Rop::Or);
  plat::ReleaseWindowDc(Windows.ball, dc);
}
