// A simulated 1024 x 768 desktop (work area 1024 x 738) with the game's two
// windows and the drawing objects the play display needs, made here so that
// the display code can be tested on its own.
#pragma once

#include <gtest/gtest.h>

#include "app/startup.h"
#include "art/art.h"
#include "game/court.h"
#include "game/shot_zone.h"
#include "app/window_proc.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/menu.h"
#include "state/settings.h"
#include "state/throw.h"
#include "state/windows.h"

namespace display_test {

constexpr plat::Colour kBallColour{230, 120, 30};

// True where the test ball's disc covers pixel (x, y) of its square.
inline bool InDisc(int x, int y, int size) {
  int r = size / 2, dx = x - r, dy = y - r;
  return dx * dx + dy * dy <= (r - 1) * (r - 1);
}

class DisplayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset(sim::Config{});
    Ball = BallRecord{};
    Court = CourtRecord{};
    Display = DisplayRecord{};
    Menu = MenuRecord{};
    Settings = SettingsRecord{};
    Throw = ThrowRecord{};
    Art = ArtRecord{};
    Windows = WindowsRecord{};
    plat::RegisterWindowClass(GameWindowProc, "BALL");
    plat::GetWorkArea(&Court.workRight, &Court.workBottom);
    Windows.ball = plat::CreatePopup("Dunkadoo", 50, 400, 100, 100, true);
    plat::ShowPopup(Windows.ball, true);
    Windows.net = plat::CreatePopup("Dunkadoo Net", 0, 0, 100, 100, false);
    Court.netBase = kNetBaseDefault;
    LoadNetPicture();
    Display.netScreenX = NetHome().left;
    Display.netScreenY = NetHome().top;
    Ball.size = 51;
    PlaceDefaultShotZone();
    Art.zoneLineWidth = 5;
    Menu.titleShowing = 0;  // in play; the title tests put it back
    MakeArt();
  }

  // Everything made here lives in Art, which the game's release frees
  // (also when a test closes the ball window).
  void TearDown() override {
    ReleaseArt();
    sim::Reset(sim::Config{});
  }

  static plat::Dc* Context(plat::Bitmap* bitmap) {
    plat::Dc* dc = plat::MakeMemoryDc();
    plat::SelectBitmap(dc, bitmap);
    return dc;
  }
  static plat::Bitmap* Picture(int w, int h) { return plat::MakeBitmap(w, h); }
  plat::Bitmap* Filled(int w, int h, plat::Colour colour) {
    plat::Bitmap* bitmap = Picture(w, h);
    for (plat::Pixel& p : bitmap->pixels) p = plat::OpaquePixel(colour);
    return bitmap;
  }

  // The composition buffers, a disc-shaped ball with its mask, the zone
  // strips and the patch under the rim.
  void MakeArt() {
    Art.frameBitmap = Picture(500, 500);
    Art.frameDC = Context(Art.frameBitmap);
    Art.ballBackBitmap = Picture(101, 101);
    Art.ballBackDC = Context(Art.ballBackBitmap);
    Art.ballSprite = Picture(202, 101);
    for (int y = 0; y < Ball.size; ++y)
      for (int x = 0; x < Ball.size; ++x) {
        bool in = InDisc(x, y, Ball.size);
        Art.ballSprite->PixelAt(x, y) = plat::OpaquePixel(in ? kBallColour : plat::Colour{0, 0, 0});
        Art.ballSprite->PixelAt(Ball.size + x, y) = plat::OpaquePixel(in ? plat::Colour{255, 255, 255} : plat::Colour{});
      }
    Art.ballSpriteDC = Context(Art.ballSprite);
    Art.redVBar = Filled(5, 51, {200, 24, 24});
    Art.blueVBar = Filled(5, 51, {24, 24, 200});
    Art.redHBar = Filled(51, 5, {200, 24, 24});
    Art.vBarDC = Context(Art.blueVBar);
    Art.hBarDC = Context(Art.redHBar);
    Art.netPatch = Picture(96, 150);
    Art.workDC = Context(Art.netPatch);
    Art.maskDC = Context(nullptr);
    Art.message1 = Filled(300, 100, {250, 250, 200});
  }
};

}  // namespace display_test
