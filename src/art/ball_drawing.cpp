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

// What the ball window was left showing by the last desktop frame, when
// that was only the sprite at its square over see-through pixels, with the
// background saved under the ball see-through too. From there a frame draws
// that same picture again, at the new square of a window of the new size:
// when both are the same, the picture is exactly what the window holds.
struct ShownBall {
  bool plain = false;
  int cell = 0, size = 0, scale = 0;
  int width = 0, height = 0, squareX = 0, squareY = 0;
  int ballX = 0, ballY = 0;    // the ball's square on the screen
  plat::Rect rect;             // where the window was left
  std::uint32_t revision = 0;  // its surface's revision then: nothing drew there since
};
ShownBall shown;
// Whether this frame started from the plain picture, and whether the ball
// was moved there already, drawn (MoveBallFrame tells ComposeBall).
bool startedPlain = false, ballMoved = false;

int FrameWidth() { return std::abs(Ball.windowX - Ball.prevWindowX) + Ball.size; }
int FrameHeight() { return std::abs(Ball.windowY - Ball.prevWindowY) + Ball.size; }

bool SameRect(const plat::Rect& a, const plat::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The window still holds the plain picture the last frame left (of any
// cell, but of this ball's size), the ball where this frame moves it from.
bool StillPlain() {
  return shown.plain && Display.fullScreen == 0 && shown.size == Ball.size && shown.scale == plat::DrawScale() &&
         shown.ballX == Ball.prevWindowX && shown.ballY == Ball.prevWindowY &&
         shown.revision == plat::PopupRevision(Windows.ball) && SameRect(shown.rect, plat::PopupRect(Windows.ball));
}

bool AllSeeThrough(const plat::Bitmap& surface) {
  return std::all_of(surface.pixels.begin(), surface.pixels.end(), [](plat::Pixel p) { return p == plat::kSeeThrough; });
}

}  // namespace

int BallSquareX() { return FrameLeft() + Ball.windowX - std::min(Ball.windowX, Ball.prevWindowX); }
int BallSquareY() { return FrameTop() + Ball.windowY - std::min(Ball.windowY, Ball.prevWindowY); }

void MoveBallFrame() {
  startedPlain = StillPlain();
  const int left = std::min(Ball.windowX, Ball.prevWindowX), top = std::min(Ball.windowY, Ball.prevWindowY);
  if (Display.fullScreen == 0) plat::MovePopup(Windows.ball, left, top, FrameWidth(), FrameHeight());
  // The surface keeps what it showed where it was on the screen: the old
  // ball gives way to the background saved under it, and the background
  // under the new ball is kept for the next frame.
  const int oldX = FrameLeft() + Ball.prevWindowX - left, oldY = FrameTop() + Ball.prevWindowY - top;
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  ballMoved = startedPlain && shown.cell == Ball.spinFrame;
  if (ballMoved) {
    // The old square holds the ball just as it is to be drawn, over
    // see-through pixels: it moves to the new square, and what it leaves of
    // the old one becomes see-through, as the background saved there is.
    const int x = BallSquareX(), y = BallSquareY(), size = Ball.size;
    plat::Blit(dc, x, y, size, size, dc, oldX, oldY, plat::Rop::Copy);
    const int sharedTop = std::max(oldY, y), sharedBottom = std::min(oldY, y) + size;
    if (sharedTop >= sharedBottom) {
      plat::Blit(dc, oldX, oldY, size, size, Art.ballBackDC, 0, 0, plat::Rop::Copy);
    } else {
      const int bandTop = y > oldY ? oldY : sharedBottom;
      plat::Blit(dc, oldX, bandTop, size, size - (sharedBottom - sharedTop), Art.ballBackDC, 0, 0, plat::Rop::Copy);
      const int columnLeft = x > oldX ? oldX : std::max(x + size, oldX);
      const int columnRight = x > oldX ? std::min(x, oldX + size) : oldX + size;
      plat::Blit(dc, columnLeft, sharedTop, columnRight - columnLeft, sharedBottom - sharedTop, Art.ballBackDC, 0, 0,
                 plat::Rop::Copy);
    }
  } else {
    plat::Blit(dc, oldX, oldY, Ball.size, Ball.size, Art.ballBackDC, 0, 0, plat::Rop::Copy);
    plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, dc, BallSquareX(), BallSquareY(), plat::Rop::Copy);
  }
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void ComposeBall() {
  const int x = BallSquareX(), y = BallSquareY();
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  // From the plain picture the old ball gave way to see-through pixels, and
  // see-through was saved; otherwise the window is looked at once, so that
  // a flight soon runs on plain pictures.
  bool plain = false;
  if (Display.fullScreen == 0)
    if (const plat::Bitmap* surface = plat::SelectedBitmap(dc)) plain = startedPlain || AllSeeThrough(*surface);
  if (!ballMoved) plat::MaskedBlit(dc, x, y, Ball.size, Ball.size, Art.ballSpriteDC, 0, 0, Ball.size, 0);
  plat::ReleaseWindowDc(Windows.ball, dc);
  // The same picture, only further on: the window's backend may just move it.
  if (ballMoved)
    plat::NotePictureMoved(Windows.ball, Ball.windowX - Ball.prevWindowX, Ball.windowY - Ball.prevWindowY);
  ballMoved = false;
  shown = {plain, Ball.spinFrame, Ball.size, plat::DrawScale(), FrameWidth(), FrameHeight(), x, y,
           Ball.windowX, Ball.windowY, plat::PopupRect(Windows.ball), plat::PopupRevision(Windows.ball)};
}

bool MoveBallKeepingPixels() {
  if (!StillPlain() || shown.cell != Ball.spinFrame || FrameWidth() != shown.width || FrameHeight() != shown.height || BallSquareX() != shown.squareX ||
      BallSquareY() != shown.squareY)
    return false;
  const int left = std::min(Ball.windowX, Ball.prevWindowX), top = std::min(Ball.windowY, Ball.prevWindowY);
  plat::MovePopupKeepingPixels(Windows.ball, left, top);
  shown.rect = plat::PopupRect(Windows.ball);
  shown.ballX = Ball.windowX;
  shown.ballY = Ball.windowY;
  return true;
}

void ForgetShownBall() { shown.plain = false; }

void DrawBallInPlace() {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::MaskedBlit(dc, 0, 0, Ball.size, Ball.size, Art.ballSpriteDC, 0, 0, Ball.size, 0);
  plat::ReleaseWindowDc(Windows.ball, dc);
}
