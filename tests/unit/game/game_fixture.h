// The whole game started on a fresh simulated desktop (1024 x 738 work
// area), with the pictures the scoreboard, ticker and goal animation draw
// from. The digits are told apart by colour: cell d is filled with
// DigitColour(d), so a test can read which digit a place shows.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/game_main.h"
#include "platform/draw.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "resources/resources.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/menu.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/throw.h"
#include "state/windows.h"

inline plat::Colour DigitColour(int d) { return {10 + 20 * d, 30, 200}; }
// The mesh cells of NET1 are told apart the same way: cell f draws its
// colour on the diagonal lines (x + y) % 8 == 0 and nothing between them.
inline plat::Colour MeshColour(int f) { return {40, 10 + 30 * f, 90}; }
inline bool OnMesh(int x, int y) { return (x + y) % 8 == 0; }

class GameTest : public ::testing::Test {
 public:
  void SetUp() override {
    sim::Reset(sim::Config{});
    Art = ArtRecord{};
    Ball = BallRecord{};
    Court = CourtRecord{};
    Display = DisplayRecord{};
    Menu = MenuRecord{};
    Physics = PhysicsRecord{};
    Players = PlayersRecord{};
    Session = SessionRecord{};
    Settings = SettingsRecord{};
    Throw = ThrowRecord{};
    Windows = WindowsRecord{};
    int exitCode = 0;
    ASSERT_TRUE(StartGame(&exitCode));
    MakePictures();
    sim::TakeSounds();
  }

  void TearDown() override {
    for (plat::Dc* dc : owned_dcs_) plat::FreeDc(dc);
    for (plat::Bitmap* bitmap : owned_bitmaps_) plat::FreeBitmap(bitmap);
    plat::FreeDc(Art.netDC);
    plat::FreeDc(Art.netMaskDC);
    plat::FreeBitmap(Art.net);
    plat::FreeBitmap(Art.netMask);
    for (plat::Font* font : {Art.fontLarge, Art.fontMedium, Art.fontSmall, Art.fontMenu}) plat::FreeFont(font);
    Art = ArtRecord{};
    Windows = WindowsRecord{};
    sim::Reset(sim::Config{});  // frees the windows
  }

  // What a window's surface holds at (x, y).
  static plat::Pixel SurfacePixel(plat::Window* window, int x, int y) {
    plat::Dc* dc = plat::GetWindowDc(window);
    plat::Pixel pixel = plat::GetPixel(dc, x, y);
    plat::ReleaseWindowDc(window, dc);
    return pixel;
  }

  // The digit a 16 x 22 cell at (x, y) of the window shows, or -1.
  static int DigitAt(plat::Window* window, int x, int y) {
    plat::Pixel pixel = SurfacePixel(window, x + 8, y + 11);
    for (int d = 0; d < 10; ++d)
      if (pixel == plat::OpaquePixel(DigitColour(d))) return d;
    return -1;
  }

  // Shows the net window at its place, as play in the desktop display does.
  static void ShowNetWindow() {
    plat::MovePopup(Windows.net, Court.workRight - Court.netWidth, Court.workBottom - Court.netBase - Court.netHeight,
                    Court.netWidth, Court.netHeight);
    plat::ShowPopup(Windows.net, true);
  }

  // Full-screen display: the ball window over the whole work area.
  static void EnterFullScreenWindow() {
    plat::ShowPopup(Windows.net, false);
    plat::MovePopup(Windows.ball, 0, 0, Court.workRight, Court.workBottom);
    Display.fullScreen = 1;
  }

 private:
  plat::Dc* OwnedDc(plat::Bitmap* bitmap) {
    plat::Dc* dc = plat::MakeMemoryDc();
    plat::SelectBitmap(dc, bitmap);
    owned_dcs_.push_back(dc);
    if (bitmap) owned_bitmaps_.push_back(bitmap);
    return dc;
  }

  // The pictures start-up has not made yet (the art loading does that).
  void MakePictures() {
    plat::Bitmap* digits = plat::MakeBitmap(500, 40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 500; ++x)
        digits->at(x, y) = plat::OpaquePixel(y < 22 && x < 160 ? DigitColour(x / 16) : plat::Colour{});
    Art.digits = digits;
    Art.digitsDC = OwnedDc(digits);
    Art.net1 = plat::MakeBitmap(760, 79);
    Art.net1Mask = plat::MakeBitmap(760, 79);
    for (int y = 0; y < 79; ++y)
      for (int x = 0; x < 760; ++x) {
        bool line = OnMesh(x % 95, y);
        Art.net1->at(x, y) = plat::OpaquePixel(line ? MeshColour(x / 95) : plat::Colour{});
        Art.net1Mask->at(x, y) = plat::OpaquePixel(line ? plat::Colour{255, 255, 255} : plat::Colour{});
      }
    Art.net1DC = OwnedDc(Art.net1);
    Art.maskDC = OwnedDc(Art.net1Mask);
    Art.netPatch = plat::MakeBitmap(95, 125);
    Art.workDC = OwnedDc(Art.netPatch);
    Art.netPatch2 = plat::MakeBitmap(95, 125);
    Art.netPatch2DC = OwnedDc(Art.netPatch2);
    Art.ballBackBitmap = plat::MakeBitmap(101, 101);
    Art.ballBackDC = OwnedDc(Art.ballBackBitmap);
    Art.frameBitmap = plat::MakeBitmap(500, 500);
    Art.frameDC = OwnedDc(Art.frameBitmap);
    // The ball sprite: cell 0 of the strip and the mask cell beside it.
    const plat::Bitmap* strip = res::FindPicture("BALLS");
    plat::Bitmap* sprite = plat::MakeBitmap(2 * Ball.size, Ball.size);
    for (int y = 0; y < Ball.size; ++y)
      for (int x = 0; x < Ball.size; ++x) {
        sprite->at(x, y) = strip->at(x, y);
        sprite->at(Ball.size + x, y) = strip->at(12 * Ball.size + x, y);
      }
    Art.ballSprite = sprite;
    Art.ballSpriteDC = OwnedDc(sprite);
  }

  std::vector<plat::Dc*> owned_dcs_;
  std::vector<plat::Bitmap*> owned_bitmaps_;
};
