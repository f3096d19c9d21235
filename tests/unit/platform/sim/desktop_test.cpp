// The simulated desktop behaves as the game expects of a real one.
#include <gtest/gtest.h>

#include <vector>

#include "contract/drain_messages.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/sim/sim.h"
#include "platform/window.h"

namespace {

std::vector<plat::Message> received;

std::intptr_t RecordingProc(plat::Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  received.push_back({window, id, wParam, lParam});
  return plat::DefaultProcessing(window, id, wParam, lParam);
}

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::Reset(sim::Config{});
    received.clear();
    plat::RegisterWindowClass(RecordingProc, "BALL");
  }
  static std::vector<std::uint32_t> Drain() { return DrainMessages(); }
  static void Paint(plat::Window* window, int x, int y, int w, int h, plat::Colour colour) {
    plat::Dc* dc = plat::GetWindowDc(window);
    plat::FillBox(dc, x, y, x + w, y + h, colour);
    plat::ReleaseWindowDc(window, dc);
  }
};

TEST_F(Desktop, UnpaintedPixelsShowTheDesktopAndMovesKeepTheOverlap) {
  plat::Window* window = plat::CreatePopup("Dunkadoo", 100, 100, 20, 20, true);
  plat::ShowPopup(window, true);
  EXPECT_EQ(sim::ScreenPixel(105, 105), sim::WallpaperPixel(105, 105));
  Paint(window, 0, 0, 10, 10, {255, 0, 0});
  EXPECT_EQ(sim::ScreenPixel(105, 105), plat::OpaquePixel({255, 0, 0}));
  EXPECT_EQ(sim::ScreenPixel(115, 115), sim::WallpaperPixel(115, 115));
  // Moving right by 5 keeps the red square where it was on the screen.
  plat::MovePopup(window, 105, 100, 20, 20);
  EXPECT_EQ(sim::ScreenPixel(107, 105), plat::OpaquePixel({255, 0, 0}));
  EXPECT_EQ(sim::ScreenPixel(110, 105), sim::WallpaperPixel(110, 105));
  // Shrunk to nothing and back, it shows the desktop again and must repaint.
  plat::ValidatePopup(window);
  plat::MovePopup(window, 0, 0, 0, 0);
  plat::MovePopup(window, 105, 100, 20, 20);
  EXPECT_EQ(sim::ScreenPixel(107, 105), sim::WallpaperPixel(107, 105));
  EXPECT_TRUE(plat::HasPendingRepaint(window));
}

TEST_F(Desktop, PendingRegionGivesPaintsUntilValidated) {
  plat::Window* window = plat::CreatePopup("Dunkadoo", 0, 0, 10, 10, true);
  plat::ShowPopup(window, true);
  EXPECT_EQ(Drain(), std::vector<std::uint32_t>{plat::MsgPaint});  // default processing validates
  EXPECT_TRUE(Drain().empty());
  plat::PostMsg(window, plat::MsgKeyDown, plat::KeyEscape, 0);
  plat::InvalidatePopup(window, {0, 0, 5, 5});
  // Posted messages come before the paint.
  EXPECT_EQ(Drain(), (std::vector<std::uint32_t>{plat::MsgKeyDown, plat::MsgPaint}));
  plat::PostMsg(window, plat::MsgClose, 0, 0);
  Drain();
  EXPECT_EQ(received.back().id, plat::MsgDestroy);
  EXPECT_EQ(sim::WindowByTitle("Dunkadoo"), nullptr);
}

TEST_F(Desktop, ForeignWindowDamagesOnlyWhatItCovered) {
  plat::Window* left = plat::CreatePopup("a", 0, 0, 50, 50, true);
  plat::Window* right = plat::CreatePopup("b", 200, 0, 50, 50, false);
  plat::ShowPopup(left, true);
  plat::ShowPopup(right, true);
  Drain();
  sim::AddForeignWindow(30, 30, 60, 60, 100);
  plat::SleepMs(99);
  EXPECT_FALSE(plat::HasPendingRepaint(left));
  plat::SleepMs(1);
  EXPECT_TRUE(plat::HasPendingRepaint(left));
  EXPECT_FALSE(plat::HasPendingRepaint(right));
}

TEST_F(Desktop, InputGoesWhereARealDesktopSendsIt) {
  plat::Window* window = plat::CreatePopup("Dunkadoo", 100, 100, 40, 40, true);
  plat::ShowPopup(window, true);
  Paint(window, 0, 0, 20, 20, {1, 2, 3});
  Drain();
  // A press on a see-through pixel falls through to the desktop.
  sim::MovePointer(130, 130);
  sim::PressButton(true, true);
  sim::PressButton(true, false);
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(sim::FocusName(), "none");
  // A press on a painted pixel focuses the window; moves under the capture
  // reach it with the button bit and positions relative to it, off it too.
  sim::MovePointer(105, 106);
  sim::PressButton(true, true);
  sim::SetModifiers(plat::kShiftKey);
  sim::MovePointer(300, 50);
  sim::PressButton(true, false);
  sim::MovePointer(301, 50);  // no capture any more, nothing under the pointer
  received.clear();
  EXPECT_EQ(Drain(),
            (std::vector<std::uint32_t>{plat::MsgMouseMove, plat::MsgLeftDown, plat::MsgMouseMove, plat::MsgLeftUp}));
  EXPECT_EQ(sim::FocusName(), "ball");
  std::vector<plat::Message> moves;
  for (const auto& m : received)
    if (m.id == plat::MsgMouseMove) moves.push_back(m);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].wParam, plat::kLeftButton | plat::kShiftKey);
  EXPECT_EQ(plat::PositionX(moves[1].lParam), 200);
  EXPECT_EQ(std::int16_t(plat::PositionY(moves[1].lParam)), -50);
  // Every mouse message is preceded by a cursor request.
  int cursorRequests = 0;
  for (const auto& m : received) cursorRequests += m.id == plat::MsgSetCursor;
  EXPECT_EQ(cursorRequests, 4);
  sim::PressKey(plat::KeyEscape);
  sim::TypeChar('h');
  EXPECT_EQ(Drain(), (std::vector<std::uint32_t>{plat::MsgKeyDown, plat::MsgChar}));
}

TEST_F(Desktop, VirtualClockWaitsAcrossTheWrap) {
  sim::Config config;
  config.startTick = 0xFFFFFFF0u;
  sim::Reset(config);
  plat::WaitUntilTick(0xFFFFFFF0u + 21u);
  EXPECT_EQ(plat::TickCount(), 5u);
  plat::WaitUntilTick(0xFFFFFFFAu);  // already past: no wait
  EXPECT_EQ(plat::TickCount(), 5u);
  plat::Message message;
  plat::PeekMsg(&message);  // a wait happened since the last poll: no time taken
  EXPECT_EQ(plat::TickCount(), 5u);
  plat::PeekMsg(&message);  // a pass that waited for nothing takes 1 ms
  EXPECT_EQ(plat::TickCount(), 6u);
}

TEST_F(Desktop, FrozenDesktopLeavesOutTheGameWindows) {
  plat::Window* other = plat::CreatePopup("Dunkadoo Net", 0, 0, 30, 30, false);
  plat::ShowPopup(other, true);
  Paint(other, 0, 0, 30, 30, {200, 0, 0});
  plat::Window* big = plat::CreatePopup("Dunkadoo", 0, 0, 100, 100, true);
  plat::ShowPopup(big, true);
  plat::FreezeDesktopUnder(big);
  plat::ShowPopup(other, false);
  EXPECT_EQ(sim::ScreenPixel(10, 10), sim::WallpaperPixel(10, 10));
  EXPECT_EQ(sim::ScreenPixel(90, 90), sim::WallpaperPixel(90, 90));
  EXPECT_TRUE(plat::IsOpaque(sim::ScreenPixel(90, 90)));
}

TEST_F(Desktop, CloseRequestGoesFirstAndDropsTheInputBeforeIt) {
  plat::Window* window = plat::CreatePopup("Dunkadoo", 0, 0, 10, 10, true);
  plat::ShowPopup(window, true);
  plat::FocusPopup(window);
  Drain();
  for (int i = 0; i < 300; ++i) sim::PressKey(plat::KeyM);
  sim::RequestClose();
  sim::RequestClose();  // a second request adds nothing
  EXPECT_EQ(Drain(), (std::vector<std::uint32_t>{plat::MsgClose}));
  EXPECT_EQ(received.back().id, plat::MsgDestroy);
}

// A misspelt name is silent or an arrow on a real desktop, so the sim does
// the same and keeps the mistake for the driver to report.
TEST_F(Desktop, UnknownSoundAndCursorNamesAreRefusedAndReported) {
  plat::Window* window = plat::CreatePopup("Dunkadoo", 0, 0, 20, 20, true);
  plat::ShowPopup(window, true);
  Paint(window, 0, 0, 20, 20, {9, 9, 9});
  sim::MovePointer(5, 5);
  plat::PlayNamedSound("BUTTON");
  plat::PlayNamedSound("BUTON");
  plat::SetPointerShape("HARROW");
  EXPECT_EQ(sim::CursorName(), "HARROW");
  plat::SetPointerShape("HAROW");
  EXPECT_EQ(sim::CursorName(), "arrow");
  plat::SetPointerShape(nullptr);
  std::vector<sim::SoundRecord> sounds = sim::TakeSounds();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].name, "BUTTON");
  EXPECT_EQ(sim::TakeUnknownNames(), (std::vector<std::string>{"sound \"BUTON\"", "cursor \"HAROW\""}));
}

}  // namespace
