// The whole game started on a fresh simulated desktop (1024 x 738 work
// area) with its own art, but for two pictures that a test must read back:
// the digits are told apart by colour (cell d is filled with DigitColour(d))
// and so are the mesh cells of the goal animation (MeshColour(f) on thin
// diagonal lines, nothing between them).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game_main.h"
#include "art/art.h"
#include "game/court.h"
#include "platform/draw.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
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
inline plat::Colour MeshColour(int f) { return {40, 10 + 30 * f, 90}; }
inline bool OnMesh(int x, int y) { return (x + y) % 8 == 0; }

class GameTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Each test keeps the game's files in a folder of its own.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    home_ = std::filesystem::temp_directory_path() /
            ("dunkadoo-game-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    Boot();
  }

  void TearDown() override {
    ShutDown();
    std::error_code error;
    std::filesystem::remove_all(home_, error);
  }

  // A fresh game for the next case of a table.
  void Restart() {
    TearDown();
    SetUp();
  }

  // The game closed and started again on the same files, as the next run
  // of the program would.
  void RunAgain(std::uint32_t seed) {
    ShutDown();
    Boot(seed);
  }

  const std::filesystem::path& Home() const { return home_; }

  // Main-loop passes; false once the game has quit.
  static bool Pump(int most = 200) {
    int exitCode = 0;
    for (int i = 0; i < most; ++i)
      if (!RunMainLoopPass(&exitCode)) return false;
    return true;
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
    MoveNetWindowHome();
    plat::ShowPopup(Windows.net, true);
  }

  // Full-screen display: the ball window over the whole work area.
  static void EnterFullScreenWindow() {
    plat::ShowPopup(Windows.net, false);
    plat::MovePopup(Windows.ball, 0, 0, Court.workRight, Court.workBottom);
    Display.fullScreen = 1;
  }

 private:
  // Start-up on a fresh desktop whose data folder is home_.
  void Boot(std::uint32_t seed = sim::Config{}.seed) {
    sim::Config config;
    config.home = home_.string();
    config.seed = seed;
    sim::Reset(config);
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

  static void ShutDown() {
    ReleaseArt();
    Windows = WindowsRecord{};
    sim::Reset(sim::Config{});  // frees the windows
  }

  // Puts a picture in place of one start-up loaded, in the same context.
  static void Replace(plat::Bitmap*& field, plat::Dc* dc, plat::Bitmap* picture) {
    plat::FreeBitmap(field);
    field = picture;
    plat::SelectBitmap(dc, picture);
  }

  static void MakePictures() {
    plat::Bitmap* digits = plat::MakeBitmap(500, 40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 500; ++x)
        digits->PixelAt(x, y) = plat::OpaquePixel(y < 22 && x < 160 ? DigitColour(x / 16) : plat::Colour{});
    Replace(Art.digits, Art.digitsDC, digits);
    plat::Bitmap* net1 = plat::MakeBitmap(760, 79);
    plat::Bitmap* net1Mask = plat::MakeBitmap(760, 79);
    for (int y = 0; y < 79; ++y)
      for (int x = 0; x < 760; ++x) {
        bool line = OnMesh(x % 95, y);
        net1->PixelAt(x, y) = plat::OpaquePixel(line ? MeshColour(x / 95) : plat::Colour{});
        net1Mask->PixelAt(x, y) = plat::OpaquePixel(line ? plat::Colour{255, 255, 255} : plat::Colour{});
      }
    Replace(Art.net1, Art.net1DC, net1);
    Replace(Art.net1Mask, Art.maskDC, net1Mask);
  }

  std::filesystem::path home_;
};
