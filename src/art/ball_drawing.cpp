// The ball's frame drawing, straight on the ball window's surface: one copy
// back, one copy saved and the sprite through its mask; no allocation.
#include "art/ball_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "platform/draw.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/display.h"
#include "state/windows.h"

namespace {

// Where the union of the two squares starts on the ball window's surface:
// the window's corner in the desktop display, the screen's in full screen.
int FrameLeft() { return Display.fullScreen == 0 ? 0 : std::min(Ball.windowX, Ball.prevWindowX); }
int FrameTop() { return Display.fullScreen == 0 ? 0 : std::min(Ball.windowY, Ball.prevWindowY); }

}  // namespace

int BallSquareX() { return FrameLeft() + Ball.windowX - std::min(Ball.windowX, Ball.prevWindowX); }
int BallSquareY() { return FrameTop() + Ball.windowY - std::min(Ball.windowY, Ball.prevWindowY); }

void MoveBallFrame() {
  const int left = std::min(Ball.windowX, Ball.prevWindowX), top = std::min(Ball.windowY, Ball.prevWindowY);
  if (Display.fullScreen == 0)
    plat::MovePopup(Windows.ball, left, top, std::abs(Ball.windowX - Ball.prevWindowX) + Ball.size,
                    std::abs(Ball.windowY - Ball.prevWindowY) + Ball.size);
  // The surface keeps what it showed where it was on the screen: the old
  // ball gives way to the background saved under it, and the background
  // under the new ball is kept for the next frame.
  const int oldX = FrameLeft() + Ball.prevWindowX - left, oldY = FrameTop() + Ball.prevWindowY - top;
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, oldX, oldY, Ball.size, Ball.size, Art.ballBackDC, 0, 0, plat::Rop::Copy);
  plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, dc, BallSquareX(), BallSquareY(), plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void ComposeBall() {
  const int x = BallSquareX(), y = BallSquareY();
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::MaskedBlit(dc, x, y, Ball.size, Ball.size, Art.ballSpriteDC, 0, 0, Ball.size, 0);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void DrawBallInPlace() {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::MaskedBlit(dc, 0, 0, Ball.size, Ball.size, Art.ballSpriteDC, 0, 0, Ball.size, 0);
  plat::ReleaseWindowDc(Windows.ball, dc);
}
