// The Windows backend on the real Win32 API: what the desktop shows of a
// layered window, the frozen desktop, system input turned into the game's
// messages, and the services.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "contract/drain_messages.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/win32/probe.h"
#include "platform/window.h"

namespace {

std::vector<plat::Message> seen;

std::intptr_t Record(plat::Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  if (id != plat::MsgPaint) seen.push_back({window, id, wParam, lParam});
  return plat::DefaultProcessing(window, id, wParam, lParam);
}

void Drain() { DrainMessages(); }

plat::Window* OpaqueBlock(int x, int y, int w, int h, plat::Colour colour, int filledWidth) {
  plat::Window* window = plat::CreatePopup("Probe", x, y, w, h, true);
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 0, 0, filledWidth, h, colour);
  plat::ReleaseWindowDc(window, dc);
  return window;
}

class Win32Backend : public ::testing::Test {
 protected:
  void SetUp() override {
    int right = 0, bottom = 0;
    plat::GetWorkArea(&right, &bottom);
    ASSERT_GT(right, 300);
    ASSERT_GT(bottom, 200);
    ASSERT_TRUE(plat::RegisterWindowClass(Record, "BALL"));
    seen.clear();
  }
};

TEST_F(Win32Backend, OpaquePixelsShowAndSeeThroughPixelsShowWhatIsBeneath) {
  const plat::Colour red{220, 20, 30}, blue{20, 40, 210};
  plat::Pixel desktop = win32probe::ScreenPixel(105, 110);
  // A backdrop of our own, so that what shows through is known.
  plat::Window* backdrop = OpaqueBlock(80, 80, 120, 80, blue, 120);
  plat::ShowPopup(backdrop, true);
  plat::SleepMs(100);
  plat::Window* window = OpaqueBlock(100, 100, 60, 40, red, 30);
  EXPECT_EQ(seen.back().id, std::uint32_t(plat::MsgCreate));
  EXPECT_EQ(seen.back().window, window);
  plat::ShowPopup(window, true);
  plat::FocusPopup(window);
  plat::SleepMs(150);  // presents, and gives the desktop time to show it
  EXPECT_EQ(win32probe::ScreenPixel(105, 110), plat::OpaquePixel(red));
  EXPECT_EQ(win32probe::ScreenPixel(145, 110), plat::OpaquePixel(blue));

  // The frozen desktop leaves our own windows out, and they come back.
  plat::Window* frozen = plat::CreatePopup("Frozen", 90, 90, 80, 60, false);
  plat::FreezeDesktopUnder(frozen);
  plat::Dc* dc = plat::GetWindowDc(frozen);
  EXPECT_EQ(plat::GetPixel(dc, 15, 20), desktop);
  plat::ReleaseWindowDc(frozen, dc);
  plat::SleepMs(150);
  EXPECT_EQ(win32probe::ScreenPixel(105, 110), plat::OpaquePixel(red));

  // Moving keeps what overlaps and makes the rest see-through.
  plat::MovePopup(window, 120, 100, 60, 40);
  plat::SleepMs(150);
  EXPECT_EQ(win32probe::ScreenPixel(125, 110), plat::OpaquePixel(red));
  EXPECT_EQ(win32probe::ScreenPixel(145, 110), plat::OpaquePixel(blue));
  EXPECT_EQ(win32probe::ScreenPixel(105, 110), plat::OpaquePixel(blue));

  plat::DestroyPopup(frozen);
  plat::DestroyPopup(window);
  EXPECT_EQ(seen.back().id, std::uint32_t(plat::MsgDestroy));
  EXPECT_EQ(seen.back().window, window);
  plat::DestroyPopup(backdrop);
}

// The caret blinks as the inverse of what it covers: white over black, black
// over white, and the pixels as they were between blinks.
TEST_F(Win32Backend, CaretInvertsWhatItCovers) {
  const plat::Colour black{0, 0, 0}, white{255, 255, 255};
  plat::Window* window = OpaqueBlock(100, 100, 60, 40, black, 30);
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 30, 0, 60, 40, white);
  plat::ReleaseWindowDc(window, dc);
  plat::ShowPopup(window, true);
  plat::CreateCaret(window, 10, 20);
  plat::MoveCaret(25, 10);
  plat::ShowCaret(true);
  bool inverted = false, plain = false;
  for (int i = 0; i < 30 && !(inverted && plain); ++i) {
    plat::SleepMs(50);
    const plat::Pixel overBlack = win32probe::ScreenPixel(127, 115), overWhite = win32probe::ScreenPixel(132, 115);
    if (overBlack == plat::OpaquePixel(white) && overWhite == plat::OpaquePixel(black)) inverted = true;
    if (overBlack == plat::OpaquePixel(black) && overWhite == plat::OpaquePixel(white)) plain = true;
  }
  EXPECT_TRUE(inverted);
  EXPECT_TRUE(plain);
  plat::DestroyCaret();
  plat::DestroyPopup(window);
}

TEST_F(Win32Backend, SystemInputBecomesTheGamesMessages) {
  plat::Window* window = OpaqueBlock(200, 150, 50, 50, {10, 200, 10}, 50);
  plat::ShowPopup(window, true);
  plat::SleepMs(50);
  Drain();
  seen.clear();
  constexpr std::uintptr_t kMkLeft = 0x01, kMkShift = 0x04;
  win32probe::PostInput(window, win32probe::Input::LeftDown, kMkLeft | kMkShift, 5, 7);
  win32probe::PostInput(window, win32probe::Input::KeyDown, plat::KeyEscape);
  win32probe::PostInput(window, win32probe::Input::Char, 0xE9);
  plat::SleepMs(20);
  Drain();
  std::vector<std::uint32_t> ids;
  for (const plat::Message& s : seen) ids.push_back(s.id);
  // The key's own character comes last: the system posts it when the key is read.
  std::vector<std::uint32_t> expected{plat::MsgSetFocus, plat::MsgSetCursor, plat::MsgLeftDown,
                                      plat::MsgKeyDown,  plat::MsgChar,      plat::MsgChar};
  ASSERT_EQ(ids, expected);
  EXPECT_EQ(seen[2].wParam, plat::kLeftButton | plat::kShiftKey);
  EXPECT_EQ(seen[2].lParam, plat::PackPosition(5, 7));
  EXPECT_EQ(seen[3].wParam, std::uintptr_t(plat::KeyEscape));
  EXPECT_EQ(seen[4].wParam, std::uintptr_t(0xE9));
  EXPECT_EQ(seen[5].wParam, std::uintptr_t(plat::KeyEscape));

  // A close from the system goes ahead of the input waiting before it.
  seen.clear();
  for (int i = 0; i < 50; ++i) win32probe::PostInput(window, win32probe::Input::KeyDown, plat::KeyM);
  win32probe::PostInput(window, win32probe::Input::Close, 0);
  plat::SleepMs(20);
  Drain();
  ids.clear();
  for (const plat::Message& s : seen) ids.push_back(s.id);
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{plat::MsgClose, plat::MsgDestroy}));
  EXPECT_EQ(plat::FocusedPopup(), nullptr);  // the close destroyed the focused window
}

// A new DPI (another monitor, a new display scaling): the windows keep
// their place and size in game pixels at the new scale, show what they
// showed, and the game is told to draw anew; but not at a scale at which
// the court would leave the work area.
TEST_F(Win32Backend, NewDpiRescalesTheWindows) {
  if (std::getenv("DUNKADOO_SCALE") || plat::DrawScale() != 1) GTEST_SKIP() << "the scale is fixed or not 1";
  const plat::Colour red{220, 20, 30};
  plat::Window* window = OpaqueBlock(100, 100, 60, 40, red, 30);
  plat::ShowPopup(window, true);
  plat::SleepMs(100);
  ASSERT_EQ(win32probe::ScreenPixel(125, 110), plat::OpaquePixel(red));
  // The court is the whole work area (SetUp read it): twice as large it
  // would not fit.
  win32probe::PostInput(window, win32probe::Input::DpiChanged, 192);
  plat::SleepMs(20);
  Drain();
  EXPECT_EQ(plat::DrawScale(), 1);
  int right = 0, bottom = 0;
  plat::GetWorkArea(&right, &bottom);
  win32probe::SetCourt(right / 2, bottom / 2);
  Drain();
  seen.clear();
  win32probe::PostInput(window, win32probe::Input::DpiChanged, 192);
  plat::SleepMs(20);
  Drain();
  bool told = false;
  for (const plat::Message& s : seen) told = told || s.id == plat::MsgScaleChanged;
  EXPECT_TRUE(told);
  EXPECT_EQ(plat::DrawScale(), 2);
  plat::SleepMs(150);
  // The probe's game pixels are now 2 x 2 screen pixels: the same block,
  // twice as large on the screen.
  EXPECT_EQ(win32probe::ScreenPixel(101, 101), plat::OpaquePixel(red));
  EXPECT_EQ(win32probe::ScreenPixel(129, 139), plat::OpaquePixel(red));
  plat::Rect rect = plat::PopupRect(window);
  EXPECT_EQ(rect.right - rect.left, 60);
  win32probe::PostInput(window, win32probe::Input::DpiChanged, 96);
  plat::SleepMs(20);
  Drain();
  EXPECT_EQ(plat::DrawScale(), 1);
  plat::DestroyPopup(window);
}

// The program's icon resource holds every size: the class gets the ones
// drawn for the shell's large and small sizes, not one scaled to both.
TEST_F(Win32Backend, ClassIconsAreTheShellsSizes) {
#ifndef DUNKADOO_ICON_RESOURCE
  GTEST_SKIP() << "built without the icon resource";
#endif
  win32probe::IconSizes sizes = win32probe::ClassIconSizes();
  EXPECT_EQ(sizes.large, sizes.shellLarge);
  EXPECT_EQ(sizes.small, sizes.shellSmall);
  EXPECT_LT(sizes.small, sizes.large);
}

TEST(Win32Services, ClipboardFolderSoundAndWaits) {
  plat::SetClipboardText("Dunkadoo 21 pts");
  EXPECT_EQ(win32probe::ClipboardText(), "Dunkadoo 21 pts");

  std::string folder = plat::DataFolder();
  ASSERT_GE(folder.size(), 10u);
  EXPECT_EQ(folder.substr(folder.size() - 9), "\\Dunkadoo");
  std::string file = folder + "\\probe.tmp";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fclose(out);
  EXPECT_EQ(std::remove(file.c_str()), 0);

  // Without a sound device, and for unknown names, nothing happens.
  plat::PlayNamedSound("BOUNCE");
  plat::PlayNamedSound("NO SUCH SOUND");
  plat::PlayNamedSound(nullptr);

  // Waiting sleeps: the time passes, the processor is not kept busy.
  std::uint32_t start = plat::TickCount();
  double cpu = win32probe::ProcessCpuMs();
  plat::WaitForMessage(300);
  plat::WaitUntilTick(start + 400);
  EXPECT_GE(std::int32_t(plat::TickCount() - start), 400);
  EXPECT_LT(win32probe::ProcessCpuMs() - cpu, 150.0);
}

}  // namespace
