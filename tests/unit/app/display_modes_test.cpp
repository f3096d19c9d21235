// Resuming play in the desktop and the full-screen displays, repairs of
// damaged windows, the help-panel key and the frozen desktop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/display_modes.h"
#include "app/game_frame.h"
#include "art/back_picture.h"
#include "art/bmp_file.h"
#include "fixtures/display_fixture.h"
#include "physics/throw.h"
#include "platform/services.h"

namespace {

using display_test::DisplayFixture;

class DisplayModes : public DisplayFixture {
 protected:
  static void Drain(int most = 20) { DispatchWaiting(most); }
  // Net pixels that are not the net picture where its mask is white and
  // the wallpaper elsewhere.
  int WrongNetPixels(int left, int top) {
    int wrong = 0;
    // The scoreboard and the ticker cover the top 70 rows.
    for (int y = 70; y < Court.netHeight; ++y)
      for (int x = 0; x < Court.netWidth; ++x) {
        bool net = plat::RgbOf(Art.netMask->PixelAt(x, y)) != 0;
        plat::Pixel expected = net ? Art.net->PixelAt(x, y) : sim::WallpaperPixel(left + x, top + y);
        if (sim::ScreenPixel(left + x, top + y) != expected) ++wrong;
      }
    return wrong;
  }
  // Writes a 24-bit BMP file (rows bottom-up, each padded to four bytes)
  // whose pixel (x, y) has the colour given, and returns its path.
  template <typename ColourAt>
  static std::string WriteBmp(int w, int h, ColourAt colourAt) {
    const int row = (w * 3 + 3) / 4 * 4, size = 54 + row * h;
    std::vector<unsigned char> file(std::size_t(size), 0);
    auto put = [&file](int at, std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) file[std::size_t(at + i)] = static_cast<unsigned char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, std::uint32_t(size), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(w), 4);
    put(22, std::uint32_t(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        plat::Colour c = colourAt(x, y);
        int at = 54 + (h - 1 - y) * row + 3 * x;
        put(at, std::uint32_t(c.b), 1);
        put(at + 1, std::uint32_t(c.g), 1);
        put(at + 2, std::uint32_t(c.r), 1);
      }
    // One file per test: the tests of a build run side by side.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string path = ::testing::TempDir() + test->test_suite_name() + "-" + test->name() + ".BMP";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return "";
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
    return path;
  }
  // A 4 x 3 BACK.BMP of twelve colours, to see where the stretch puts them.
  static plat::Bitmap* Checker() {
    return ReadBmpFile(WriteBmp(4, 3, [](int x, int y) { return plat::Colour{40 + 50 * x, 60 + 60 * y, 90}; }));
  }
};

// A picture larger than the work area is kept only at the work area's size,
// and the display shows exactly what stretching the whole picture would.
TEST_F(DisplayModes, LargePictureIsKeptAtTheWorkAreaSize) {
  auto colourAt = [](int x, int y) { return plat::Colour{x % 256, y % 256, (x / 256 + 7 * (y / 256)) % 256}; };
  struct Case {
    int w, h;
    bool fitted;
  } cases[] = {{1300, 900, true}, {3000, 300, true}, {1024, 738, false}, {600, 400, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    plat::Bitmap* picture = LoadBackPicture(WriteBmp(c.w, c.h, colourAt));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, c.fitted ? 1024 : c.w);
    EXPECT_EQ(picture->height, c.fitted ? 738 : c.h);
    plat::FreeBitmap(Art.backPicture);
    Art.backPicture = picture;
    Art.backPictureWidth = picture->width;
    Art.backPictureHeight = picture->height;
    Settings.backgroundPicture = 1;
    Settings.showMessage = Settings.showShotZone = 0;
    Display.fullScreen = 0;
    ResumePlay();
    ASSERT_EQ(Display.fullScreen, 1);
    int wrong = 0;
    for (int y = 0; y < 738; y += 7)
      for (int x = 0; x < 1024; x += 5) {
        int px = int((long long)x * c.w / 1024), py = int((long long)y * c.h / 738);
        if (Ball.windowX - 60 < x && x < Ball.windowX + 120 && Ball.windowY - 60 < y && y < Ball.windowY + 120)
          continue;                          // the served ball
        if (x >= 862 && y >= 161) continue;  // the net picture
        if (sim::ScreenPixel(x, y) != plat::OpaquePixel(colourAt(px, py))) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(DisplayModes, DesktopResumeShowsTheNetAtTheRightEdgeAndServesFromTheMiddle) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;
  Menu.active = 1;
  Throw.dragging = 1;  // a menu opened while the ball was held
  std::uint32_t before = plat::TickCount();
  ResumePlay();
  EXPECT_GE(plat::TickCount() - before, 400u);  // two 200 ms waits for the desktop to repaint
  plat::Rect net = plat::PopupRect(Windows.net);
  EXPECT_EQ(net.left, 862);
  EXPECT_EQ(net.top, 161);
  EXPECT_EQ(net.right - net.left, 162);
  EXPECT_EQ(net.bottom - net.top, 372);
  EXPECT_TRUE(plat::IsPopupShown(Windows.net));
  EXPECT_EQ(WrongNetPixels(862, 161), 0);
  EXPECT_EQ(Display.fullScreen, 0);
  EXPECT_EQ(Menu.active, 0);
  EXPECT_EQ(Menu.reopen, 1);
  EXPECT_EQ(Throw.dragging, 0);
  EXPECT_EQ(Ball.vx0, -400.0f);  // towards the upper left
  EXPECT_EQ(Ball.vy, 500.0f);
  EXPECT_EQ(Ball.x0, 512.0f);
  EXPECT_EQ(Court.rimPoint[1][1], 205 + 372 - 234);
  EXPECT_EQ(Court.rimPoint[3][1], 205 + 372 - 228);
  EXPECT_EQ(sim::FocusName(), "ball");
  plat::Rect ball = plat::PopupRect(Windows.ball);
  EXPECT_EQ(ball.left, 512);
  EXPECT_EQ(ball.right - ball.left, Ball.size);
}

TEST_F(DisplayModes, DamagedNetIsShrunkThenPutBackAndRedrawn) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;
  ResumePlay();
  Ball.atRest = 1;
  Ball.restRepaintSkip = 1;
  plat::ValidatePopup(Windows.net);
  sim::AddForeignWindow(800, 200, 200, 150, 30);
  sim::Advance(40);  // the window goes, uncovering the net
  ASSERT_TRUE(plat::HasPendingRepaint(Windows.net));
  RunGameFrame();
  EXPECT_EQ(plat::PopupRect(Windows.net).right, 0);  // shrunk, the desktop under it repaints
  EXPECT_EQ(Display.netRepairPending, 1);
  for (int i = 0; i < 7; ++i) RunGameFrame();
  EXPECT_EQ(Display.netRepairPending, 0);
  EXPECT_EQ(plat::PopupRect(Windows.net).left, 862);
  EXPECT_EQ(WrongNetPixels(862, 161), 0);
  EXPECT_FALSE(plat::HasPendingRepaint(Windows.net));
}

TEST_F(DisplayModes, DamageUnderTheDraggedBallIsDiscarded) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;
  ResumePlay();
  Ball.atRest = 1;
  Throw.dragging = 1;
  plat::InvalidatePopup(Windows.net, {0, 0, 10, 10});
  RunGameFrame();
  EXPECT_EQ(Display.netRepairPending, 0);
  EXPECT_EQ(plat::PopupRect(Windows.net).left, 862);
  Throw.dragging = 0;
}

TEST_F(DisplayModes, RestingBallWindowIsRepairedAtItsSquareAfterTheFirstReport) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;
  ResumePlay();
  Ball.atRest = 1;
  Ball.windowX = 300;
  Ball.windowY = 600;
  Ball.restRepaintSkip = 1;
  plat::InvalidatePopup(Windows.ball, {0, 0, 51, 51});
  RunGameFrame();  // the first report after coming to rest is the ball's own drawing
  EXPECT_EQ(Ball.restRepaintSkip, 0);
  EXPECT_FALSE(plat::HasPendingRepaint(Windows.ball));
  plat::InvalidatePopup(Windows.ball, {0, 0, 51, 51});
  RunGameFrame();
  plat::Rect r = plat::PopupRect(Windows.ball);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 600);
  EXPECT_EQ(sim::ScreenPixel(325, 625), plat::OpaquePixel(display_test::kBallColour));
  EXPECT_EQ(sim::ScreenPixel(301, 601), sim::WallpaperPixel(301, 601));
  EXPECT_FALSE(plat::HasPendingRepaint(Windows.ball));
}

TEST_F(DisplayModes, PictureIsStretchedOverTheWorkAreaWithTheHelpPanelAndTheZone) {
  Settings.backgroundPicture = 1;
  Settings.showMessage = 1;
  Settings.showShotZone = 1;
  Art.backPicture = Checker();
  ASSERT_NE(Art.backPicture, nullptr);
  EXPECT_EQ(Art.backPicture->PixelAt(3, 2), plat::OpaquePixel({190, 180, 90}));
  Art.backPictureWidth = 4;
  Art.backPictureHeight = 3;
  ResumePlay();
  EXPECT_EQ(Display.fullScreen, 1);
  EXPECT_FALSE(plat::IsPopupShown(Windows.net));
  plat::Rect r = plat::PopupRect(Windows.ball);
  EXPECT_EQ(r.right, 1024);
  EXPECT_EQ(r.bottom, 738);
  // 1024 x 738 from 4 x 3: columns of 256, rows of 246, aspect not kept.
  const struct {
    int x, y, px, py;
  } cells[] = {{700, 5, 2, 0}, {768, 245, 3, 0}, {767, 246, 2, 1}, {700, 737, 2, 2}, {5, 300, 0, 1}};
  for (const auto& c : cells)
    EXPECT_EQ(sim::ScreenPixel(c.x, c.y), Art.backPicture->PixelAt(c.px, c.py)) << c.x << "," << c.y;
  EXPECT_EQ(sim::ScreenPixel(10, 10), Art.message1->PixelAt(0, 0));
  EXPECT_EQ(sim::ScreenPixel(309, 109), Art.message1->PixelAt(0, 0));
  EXPECT_NE(sim::ScreenPixel(310, 109), Art.message1->PixelAt(0, 0));
  EXPECT_EQ(sim::ScreenPixel(372, 600), plat::OpaquePixel({24, 24, 200}));
  EXPECT_EQ(sim::ScreenPixel(100, 416), plat::OpaquePixel({200, 24, 24}));
  // The net picture at its place, over the background picture.
  int netPixels = 0, wrongNet = 0;
  for (int y = 70; y < Court.netHeight; ++y)  // the scoreboard and the ticker cover the top rows
    for (int x = 0; x < Court.netWidth; ++x)
      if (plat::RgbOf(Art.netMask->PixelAt(x, y)) != 0) {
        ++netPixels;
        if (sim::ScreenPixel(862 + x, 161 + y) != Art.net->PixelAt(x, y)) ++wrongNet;
      }
  EXPECT_GT(netPixels, 0);
  EXPECT_EQ(wrongNet, 0);

  // M hides the panel: the picture is repainted without it and the ball served anew.
  Ball.windowX = 100;
  plat::PostMsg(Windows.ball, plat::MsgKeyDown, plat::KeyM, 0);
  Drain();
  EXPECT_EQ(Settings.showMessage, 0);
  EXPECT_EQ(sim::ScreenPixel(20, 20), Art.backPicture->PixelAt(0, 0));
  EXPECT_NEAR(Ball.windowX, 512, 10);
  plat::PostMsg(Windows.ball, plat::MsgKeyDown, plat::KeyKeypadMinus, 0);
  Drain();
  EXPECT_EQ(Settings.showMessage, 1);
  EXPECT_EQ(sim::ScreenPixel(20, 20), Art.message1->PixelAt(0, 0));
}

TEST_F(DisplayModes, FrozenDesktopIsAStillCopyRefrozenAfterDamage) {
  Settings.backgroundPicture = 0;
  Settings.freezeBackground = 1;
  Settings.showShotZone = 0;
  sim::AddForeignWindow(600, 50, 200, 100, 5000);  // on the desktop when play resumes
  ResumePlay();
  EXPECT_EQ(Display.fullScreen, 1);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  int seeThrough = 0;
  for (plat::Pixel p : plat::SelectedBitmap(dc)->pixels) seeThrough += plat::IsOpaque(p) ? 0 : 1;
  plat::ReleaseWindowDc(Windows.ball, dc);
  EXPECT_EQ(seeThrough, 0);  // nothing of the live desktop shows through
  plat::Pixel frozen = sim::ScreenPixel(700, 120);
  EXPECT_NE(frozen, sim::WallpaperPixel(700, 120));  // the foreign window, frozen in
  EXPECT_FALSE(plat::HasPendingRepaint(Windows.ball));

  sim::Advance(5000);  // it goes: the game is damaged and freezes the desktop anew
  ASSERT_TRUE(plat::HasPendingRepaint(Windows.ball));
  Ball.windowX = 100;
  std::uint32_t before = plat::TickCount();
  Drain();
  EXPECT_GE(plat::TickCount() - before, 200u);  // the blink
  EXPECT_EQ(sim::ScreenPixel(700, 120), sim::WallpaperPixel(700, 120));
  EXPECT_NEAR(Ball.windowX, 512, 10);
  EXPECT_FALSE(plat::HasPendingRepaint(Windows.ball));
}

// Whatever serves the ball anew in the full-screen display takes the old
// ball off first: over BACK.BMP, over the desktop the picture option shows
// without the file, and over the frozen desktop.
TEST_F(DisplayModes, ServingAnewInFullScreenLeavesOneBall) {
  enum class Serve { Repaint, ReleaseOnRim };
  struct Case {
    const char* what;
    int picture, freeze;
    bool file;
    Serve serve;
  };
  const Case cases[] = {
      {"repaint over the picture", 1, 0, true, Serve::Repaint},
      {"repaint without the picture file", 1, 0, false, Serve::Repaint},
      {"rim release over the picture", 1, 0, true, Serve::ReleaseOnRim},
      {"rim release without the picture file", 1, 0, false, Serve::ReleaseOnRim},
      {"rim release over the frozen desktop", 0, 1, false, Serve::ReleaseOnRim},
  };
  auto ballPixels = [] {
    int count = 0;
    for (int y = 0; y < 738; ++y)
      for (int x = 0; x < 1024; ++x) count += sim::ScreenPixel(x, y) == plat::OpaquePixel(display_test::kBallColour);
    return count;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Settings.backgroundPicture = c.picture;
    Settings.freezeBackground = c.freeze;
    Settings.showMessage = 1;
    Court.rimPoint[1][0] = 862 + 47;  // the front rim; its height follows the net at the resume
    if (c.file) {
      Art.backPicture = Checker();
      Art.backPictureWidth = 4;
      Art.backPictureHeight = 3;
    }
    ResumePlay();
    if (c.serve == Serve::Repaint) {
      for (int i = 0; i < 20; ++i) RunGameFrame();  // away from the middle
    } else {
      // Held still with its corner at (885, 380): the front rim lies inside the square.
      Throw.dragging = 1;
      Throw.grabOffset = 13;
      sim::MovePointer(885 + 13, 380 + 13);
      for (int i = 0; i < 5; ++i) RunGameFrame();
    }
    const int oneBall = ballPixels();
    ASSERT_GT(oneBall, 1500);
    if (c.serve == Serve::Repaint) {
      plat::InvalidatePopup(Windows.ball, {0, 0, 10, 10});
      Drain();
    } else {
      ReleaseBall();
    }
    EXPECT_NEAR(Ball.windowX, 512, 10);
    RunGameFrame();
    EXPECT_EQ(ballPixels(), oneBall);
  }
}

TEST_F(DisplayModes, RepaintOnTheDesktopDisplayLeavesTheBallAlone) {
  // Leaving the title by Escape starts play on the desktop with the options
  // still on: a paint there must not serve the ball again and again.
  Settings.backgroundPicture = 1;
  Display.fullScreen = 0;
  Ball.windowX = 100;
  RepaintFullScreen();
  EXPECT_EQ(Ball.windowX, 100);
}

}  // namespace
