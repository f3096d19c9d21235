// The screen's density changes while the game runs (a move to another
// monitor, a new display scaling): from then on the windows show what a
// game started at the new scale shows, and the game in progress goes on.
#include <gtest/gtest.h>

#include <cstddef>

#include "fixtures/started_game.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "state/ball.h"
#include "state/display.h"
#include "state/menu.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/windows.h"

namespace {

class ScaleChange : public StartedGame {
 protected:
  void Configure(sim::Config& config) override { config.scale = startScale; }

  // The game started at `from`, on the title or a little into play on the
  // desktop, then at scale 2 for a while: what each window's surface holds.
  struct Shown {
    plat::Bitmap ball, net;
    int ballSize;
  };
  Shown Run(int from, bool play) {
    startScale = from;
    Restart();
    Pump(20);
    if (play) {
      Settings.backgroundPicture = Settings.freezeBackground = 0;
      sim::MovePointer(400, 400);  // the title's play area
      sim::PressButton(true, true);
      sim::PressButton(true, false);
      Pump(20);
    }
    sim::ChangeScale(2);
    Pump(20);
    return {Surface(Windows.ball), Surface(Windows.net), Ball.size};
  }

  // A copy of the window's surface, physical pixel for physical pixel.
  static plat::Bitmap Surface(plat::Window* window) {
    plat::Rect r = plat::PopupRect(window);
    plat::Bitmap* copy = plat::MakeBitmap(r.right - r.left, r.bottom - r.top, 2);
    plat::Dc* to = plat::MakeMemoryDc();
    plat::SelectBitmap(to, copy);
    plat::Dc* from = plat::GetWindowDc(window);
    plat::Blit(to, 0, 0, copy->width, copy->height, from, 0, 0, plat::Rop::Copy);
    plat::ReleaseWindowDc(window, from);
    plat::FreeDc(to);
    plat::Bitmap taken = *copy;
    plat::FreeBitmap(copy);
    return taken;
  }

  int startScale = 1;
};

// Physical pixels that differ, outside the rows [skipTop, skipBottom) in game pixels.
std::size_t Differences(const plat::Bitmap& a, const plat::Bitmap& b, int skipTop = 0, int skipBottom = 0) {
  if (a.width != b.width || a.height != b.height || a.scale != b.scale) return ~std::size_t(0);
  std::size_t wrong = 0;
  for (int y = 0; y < a.PixelHeight(); ++y) {
    if (y >= skipTop * a.scale && y < skipBottom * a.scale) continue;
    for (int x = 0; x < a.PixelWidth(); ++x) wrong += a.PixelAt(x, y) != b.PixelAt(x, y);
  }
  return wrong;
}

TEST_F(ScaleChange, TheTitleIsDrawnAsAtTheNewScale) {
  Shown fresh = Run(2, false);
  Shown changed = Run(1, false);
  ASSERT_EQ(Menu.titleShowing, 1);
  EXPECT_EQ(Differences(changed.ball, fresh.ball), 0u);
}

TEST_F(ScaleChange, PlayGoesOnWithTheNetDrawnAsAtTheNewScale) {
  Shown fresh = Run(2, true);
  Shown changed = Run(1, true);
  ASSERT_EQ(Menu.active, 0);
  ASSERT_EQ(Display.fullScreen, 0);
  // The same windows in game pixels; the net as a game started at scale 2
  // draws it, but for the ticker, which starts its next text.
  EXPECT_EQ(Differences(changed.net, fresh.net, 50, 75), 0u);
  EXPECT_EQ(changed.ballSize, fresh.ballSize);
  // The ball window holds a ball drawn at scale 2, not one enlarged: some
  // 2 x 2 block of its pixels is not one colour.
  int uneven = 0;
  for (int y = 0; y + 1 < changed.ball.PixelHeight(); y += 2)
    for (int x = 0; x + 1 < changed.ball.PixelWidth(); x += 2) {
      plat::Pixel p = changed.ball.PixelAt(x, y);
      uneven += p != changed.ball.PixelAt(x + 1, y) || p != changed.ball.PixelAt(x, y + 1) ||
                p != changed.ball.PixelAt(x + 1, y + 1);
    }
  EXPECT_GT(uneven, 20);
}

}  // namespace
