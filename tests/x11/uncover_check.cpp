// The X11 presenter on a real server without a compositor: when one of our
// windows goes away or moves off another of ours, what it covered shows that
// window's own pixels after the very presentation that made the change, even
// when that window changed its outline in the same presentation (the
// server's exposure then comes back too late for this picture). Reads the
// screen back after each presentation; exits 1 on a wrong pixel.
#include <cstdio>
#include <functional>

#include "backend_check.h"

namespace {

constexpr plat::Colour kNet{0, 160, 0}, kBall{200, 0, 0}, kDrawn{0, 0, 200};
constexpr int kNetX = 100, kNetY = 100, kNetSize = 200;
constexpr int kBallX = 150, kBallY = 150, kBallSize = 60;

std::intptr_t Proc(plat::Window* window, std::uint32_t message, std::uintptr_t, std::intptr_t) {
  if (message == plat::MsgPaint) plat::ValidatePopup(window);
  return 0;
}

// Makes one pixel of the window see-through.
void ClearPixel(plat::Window* window, int x, int y) {
  plat::Bitmap* clear = plat::MakeBitmap(1, 1);
  plat::Dc* source = plat::MakeMemoryDc();
  plat::SelectBitmap(source, clear);
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::Blit(dc, x, y, 1, 1, source, 0, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(window, dc);
  plat::SelectBitmap(source, nullptr);
  plat::FreeDc(source);
  plat::FreeBitmap(clear);
}

// One presentation, and the server done with it; no event is read.
void PresentOnce() {
  x11::PresentAll();
  XSync(x11::TheDesktop().display, False);
}

// Every pixel of the ball's old square must show the net's own pixel.
int CheckBallSquare(const plat::Window* net, const char* what) {
  int wrong = 0;
  for (int y = kBallY; y < kBallY + kBallSize; y += 3)
    for (int x = kBallX; x < kBallX + kBallSize; x += 3)
      if (ScreenRgb(x, y) != plat::RgbOf(net->surface.PixelAt(x - kNetX, y - kNetY))) ++wrong;
  if (wrong)
    std::printf("FAIL: %s: %d sampled pixels of the ball's old square do not show the net\n", what, wrong);
  else
    std::printf("ok: %s\n", what);
  return wrong ? 1 : 0;
}

struct Case {
  const char* what;
  std::function<void(plat::Window* ball)> change;
};

}  // namespace

int main() {
  if (!x11::OpenConnection(nullptr)) {
    std::puts("FAIL: no X display");
    return 1;
  }
  plat::RegisterWindowClass(Proc, "");
  const Case cases[] = {
      {"ball shrunk to nothing", [](plat::Window* ball) { plat::MovePopup(ball, kBallX, kBallY, 0, 0); }},
      {"ball hidden", [](plat::Window* ball) { plat::ShowPopup(ball, false); }},
      {"ball moved off the net", [](plat::Window* ball) { plat::MovePopup(ball, 500, 500, kBallSize, kBallSize); }},
  };
  int failures = 0;
  for (const Case& c : cases) {
    plat::Window* net = plat::CreatePopup("net", kNetX, kNetY, kNetSize, kNetSize, false);
    plat::Window* ball = plat::CreatePopup("ball", kBallX, kBallY, kBallSize, kBallSize, true);
    Fill(net, 0, 0, kNetSize, kNetSize, kNet);
    Fill(ball, 0, 0, kBallSize, kBallSize, kBall);
    plat::ShowPopup(net, true);
    plat::ShowPopup(ball, true);
    plat::FocusPopup(ball);
    Settle();
    if (ScreenRgb(kBallX + 30, kBallY + 30) != Rgb(kBall)) {
      std::printf("FAIL: %s: the ball does not show before the change\n", c.what);
      return 1;
    }
    // In one presentation: the ball goes, and the net changes its outline
    // away from the ball (its far corner becomes see-through) and draws a
    // little where the ball was.
    c.change(ball);
    ClearPixel(net, kNetSize - 1, kNetSize - 1);
    Fill(net, 100, 100, 110, 110, kDrawn);
    PresentOnce();
    failures += CheckBallSquare(net, c.what);
    plat::DestroyPopup(ball);
    plat::DestroyPopup(net);
    Settle();
  }
  x11::CloseConnection();
  return failures ? 1 : 0;
}
