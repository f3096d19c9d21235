// The platform's contract, one suite for every backend: what see-through
// pixels show, what a move keeps, when paints come, where input goes and how
// the clock waits. The game relies on each of these on every desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "desktop_probe.h"
#include "drain_messages.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"

namespace {

constexpr plat::Colour kRed{220, 20, 30}, kBlue{20, 40, 210};

std::vector<plat::Message> seen;
bool leavePending = false;  // the procedure answers paints without validating

std::intptr_t Record(plat::Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  // Moves depend on where the real pointer happens to be: they and the
  // cursor requests before them are not part of any case.
  if (id == plat::MsgMouseMove && !seen.empty() && seen.back().id == plat::MsgSetCursor) seen.pop_back();
  if (id != plat::MsgMouseMove) seen.push_back({window, id, wParam, lParam});
  if (id == plat::MsgPaint && leavePending) return 0;
  return plat::DefaultProcessing(window, id, wParam, lParam);
}

std::vector<std::uint32_t> Drain() { return DrainMessages(false); }

// What the game did reaches the screen, and what the desktop sent comes in.
void Settle() {
  plat::SleepMs(probe::kSettleMs);
  Drain();
}

// A shown window at (x, y), opaque in its leftmost `painted` columns.
plat::Window* Block(int x, int y, int w, int h, plat::Colour colour, int painted) {
  plat::Window* window = plat::CreatePopup("Contract", x, y, w, h, true);
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 0, 0, painted, h, colour);
  plat::ReleaseWindowDc(window, dc);
  plat::ShowPopup(window, true);
  return window;
}

class Contract : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(probe::Start()) << "no desktop for " << probe::kBackend;
    ASSERT_TRUE(plat::RegisterWindowClass(Record, "BALL"));
    leavePending = false;
  }
  void TearDown() override {
    for (plat::Window* window : made) plat::DestroyPopup(window);
    Drain();
    seen.clear();
  }
  plat::Window* Keep(plat::Window* window) {
    made.push_back(window);
    return window;
  }
  std::vector<plat::Window*> made;
};

TEST_F(Contract, SeeThroughPixelsShowWhatIsBeneath) {
  const plat::Pixel desktop = probe::ScreenPixel(105, 110);
  Keep(Block(80, 80, 120, 80, kBlue, 120));
  plat::Window* window = Keep(Block(100, 100, 60, 40, kRed, 30));
  plat::FocusPopup(window);
  Settle();
  EXPECT_EQ(probe::ScreenPixel(105, 110), plat::OpaquePixel(kRed));
  EXPECT_EQ(probe::ScreenPixel(145, 110), plat::OpaquePixel(kBlue));
  plat::ShowPopup(window, false);
  Settle();
  EXPECT_EQ(probe::ScreenPixel(105, 110), plat::OpaquePixel(kBlue));
  EXPECT_FALSE(plat::IsPopupShown(window));

  // The frozen desktop is the desktop without any window of the game.
  plat::Window* frozen = Keep(plat::CreatePopup("Frozen", 90, 90, 80, 60, false));
  plat::FreezeDesktopUnder(frozen);
  plat::Dc* dc = plat::GetWindowDc(frozen);
  EXPECT_EQ(plat::GetPixel(dc, 15, 20), desktop);
  plat::ReleaseWindowDc(frozen, dc);
}

TEST_F(Contract, MoveKeepsTheOverlapAndANewSizeAsksForAPaint) {
  Keep(Block(80, 80, 120, 80, kBlue, 120));
  plat::Window* window = Keep(Block(100, 100, 60, 40, kRed, 30));
  plat::FocusPopup(window);
  Settle();
  plat::MovePopup(window, 120, 100, 60, 40);
  EXPECT_FALSE(plat::HasPendingRepaint(window));
  EXPECT_EQ(plat::PopupRect(window).left, 120);
  Settle();
  EXPECT_EQ(probe::ScreenPixel(125, 110), plat::OpaquePixel(kRed));   // kept where it was on the screen
  EXPECT_EQ(probe::ScreenPixel(135, 110), plat::OpaquePixel(kBlue));  // new to the window: see-through
  EXPECT_EQ(probe::ScreenPixel(105, 110), plat::OpaquePixel(kBlue));  // left behind
  // Shrunk to nothing and back, it is all see-through and wants a paint.
  plat::MovePopup(window, 120, 100, 0, 0);
  plat::MovePopup(window, 120, 100, 60, 40);
  EXPECT_TRUE(plat::HasPendingRepaint(window));
  Settle();
  EXPECT_EQ(probe::ScreenPixel(125, 110), plat::OpaquePixel(kBlue));
}

// A move keeping the pixels carries the picture along, in its see-through
// parts too; nothing needs painting, and drawing afterwards lands where the
// window is now.
TEST_F(Contract, MoveKeepingPixelsCarriesThePicture) {
  Keep(Block(80, 80, 200, 80, kBlue, 200));
  plat::Window* window = Keep(Block(100, 100, 60, 40, kRed, 30));
  plat::FocusPopup(window);
  Settle();
  const std::uint32_t revision = plat::PopupRevision(window);
  for (int x : {140, 160}) {
    plat::MovePopupKeepingPixels(window, x, 110);
    EXPECT_FALSE(plat::HasPendingRepaint(window));
    EXPECT_EQ(plat::PopupRevision(window), revision);
    Settle();
    plat::Rect r = plat::PopupRect(window);
    EXPECT_EQ(r.left, x);
    EXPECT_EQ(r.right - r.left, 60);
    EXPECT_EQ(probe::ScreenPixel(x + 5, 115), plat::OpaquePixel(kRed)) << x;
    EXPECT_EQ(probe::ScreenPixel(x + 29, 145), plat::OpaquePixel(kRed)) << x;
    EXPECT_EQ(probe::ScreenPixel(x + 35, 115), plat::OpaquePixel(kBlue)) << x;  // see-through still
    EXPECT_EQ(probe::ScreenPixel(x - 15, 115), plat::OpaquePixel(kBlue)) << x;  // left behind
  }
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 40, 0, 50, 40, kRed);
  plat::ReleaseWindowDc(window, dc);
  EXPECT_NE(plat::PopupRevision(window), revision);
  Settle();
  EXPECT_EQ(probe::ScreenPixel(205, 115), plat::OpaquePixel(kRed));
  EXPECT_EQ(probe::ScreenPixel(195, 115), plat::OpaquePixel(kBlue));
}

// A picture noted as only moved, in a window that grows and shrinks round
// it as a flying ball's does, shows where it went and nowhere else; what is
// drawn after the notice shows too.
TEST_F(Contract, PictureNotedAsMovedShowsWhereItWent) {
  constexpr int kSize = 12;
  const plat::Pixel red = plat::OpaquePixel(kRed), blue = plat::OpaquePixel(kBlue);
  Keep(Block(60, 60, 260, 140, kBlue, 260));
  int x = 100, y = 100;
  plat::Window* window = Keep(Block(x, y, kSize, kSize, kRed, kSize));
  plat::FocusPopup(window);
  Settle();
  plat::Bitmap* clear = plat::MakeBitmap(kSize, kSize);
  plat::Dc* clearDc = plat::MakeMemoryDc();
  plat::SelectBitmap(clearDc, clear);
  // Moves the square by (dx, dy) in the union of its two places.
  auto step = [&](int dx, int dy) {
    const int left = std::min(x, x + dx), top = std::min(y, y + dy);
    plat::MovePopup(window, left, top, std::abs(dx) + kSize, std::abs(dy) + kSize);
    plat::Dc* dc = plat::GetWindowDc(window);
    plat::Blit(dc, x - left, y - top, kSize, kSize, clearDc, 0, 0, plat::Rop::Copy);
    x += dx;
    y += dy;
    plat::FillBox(dc, x - left, y - top, x - left + kSize, y - top + kSize, kRed);
    plat::ReleaseWindowDc(window, dc);
    plat::NotePictureMoved(window, dx, dy);
  };
  const int moves[][2] = {{7, 3}, {7, 3}, {-4, 9}, {0, -6}, {15, 0}, {3, 3}};
  for (const auto& move : moves) {
    step(move[0], move[1]);
    Settle();
    EXPECT_EQ(probe::ScreenPixel(x, y), red) << x << "," << y;
    EXPECT_EQ(probe::ScreenPixel(x + kSize - 1, y + kSize - 1), red) << x << "," << y;
    // The old square's corners outside the new one show the desktop again.
    for (int cx : {x - move[0], x - move[0] + kSize - 1})
      for (int cy : {y - move[1], y - move[1] + kSize - 1})
        if (cx < x || cx >= x + kSize || cy < y || cy >= y + kSize) {
          EXPECT_EQ(probe::ScreenPixel(cx, cy), blue) << cx << "," << cy;
        }
  }
  step(5, 0);
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 0, 0, 3, 3, kRed);  // the window's corner, left of the square
  plat::ReleaseWindowDc(window, dc);
  Settle();
  EXPECT_EQ(probe::ScreenPixel(x - 5, y), red);
  EXPECT_EQ(probe::ScreenPixel(x + kSize - 1, y), red);
  plat::FreeDc(clearDc);
  plat::FreeBitmap(clear);
}

TEST_F(Contract, KeptPictureComesBackUntilTheWindowMoves) {
  plat::Window* window = Keep(Block(100, 100, 200, 150, kBlue, 200));
  plat::FocusPopup(window);
  plat::KeepWindowPicture(window);
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 20, 30, 180, 120, kRed);
  plat::ReleaseWindowDc(window, dc);
  Settle();
  EXPECT_EQ(probe::ScreenPixel(150, 150), plat::OpaquePixel(kRed));
  plat::PutBackWindowPicture(window);
  Settle();
  EXPECT_EQ(probe::ScreenPixel(150, 150), plat::OpaquePixel(kBlue));
  // A move forgets the picture: putting it back then changes nothing.
  dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 20, 30, 180, 120, kRed);
  plat::ReleaseWindowDc(window, dc);
  plat::MovePopup(window, 110, 100, 200, 150);
  plat::PutBackWindowPicture(window);
  Settle();
  EXPECT_EQ(probe::ScreenPixel(160, 150), plat::OpaquePixel(kRed));
}

// A window of most of a screen, every pixel of its own colour, shows each in
// its place (a large present goes out in bands, and the part drawn anew too).
TEST_F(Contract, LargePresentShowsEveryPixelInPlace) {
  constexpr int kW = 900, kH = 600, kLeft = 20, kTop = 20;
  auto colour = [](int x, int y, int shift) {
    return plat::Colour{(x + shift) & 255, y & 255, ((x >> 8) * 60 + (y >> 8) * 90 + shift) & 255};
  };
  plat::Window* window = Keep(plat::CreatePopup("Contract", kLeft, kTop, kW, kH, true));
  auto draw = [&](int left, int top, int right, int bottom, int shift) {
    plat::Dc* dc = plat::GetWindowDc(window);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) plat::PutPixel(dc, x, y, colour(x, y, shift));
    plat::ReleaseWindowDc(window, dc);
  };
  // Every 7th column and 5th row: each band's rows and each row's columns
  // are looked at, with too few reads to be slow.
  auto wrongPixels = [&](int left, int top, int right, int bottom, int shift) {
    int wrong = 0;
    for (int y = top; y < bottom; y += 5)
      for (int x = left; x < right; x += 7)
        wrong += probe::ScreenPixel(kLeft + x, kTop + y) != plat::OpaquePixel(colour(x, y, shift));
    return wrong;
  };
  draw(0, 0, kW, kH, 0);
  plat::ShowPopup(window, true);
  plat::FocusPopup(window);
  Settle();
  EXPECT_EQ(wrongPixels(0, 0, kW, kH, 0), 0);
  draw(50, 40, 850, 590, 77);
  Settle();
  EXPECT_EQ(wrongPixels(50, 40, 850, 590, 77), 0);
  EXPECT_EQ(wrongPixels(0, 0, kW, 40, 0), 0);
}

// A strip that slides over the same rows step after step, as a ticker does,
// shows on the screen exactly what plain blits give a picture in memory:
// while it grows in beside a fill, while it slides, when its rows change,
// when something is drawn over it, and where the source ends.
TEST_F(Contract, StripShowsWhatBlitsGive) {
  plat::Bitmap* rows = plat::MakeBitmap(40, 6);
  plat::Dc* source = plat::MakeMemoryDc();
  plat::SelectBitmap(source, rows);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 40; ++x) plat::PutPixel(source, x, y, {x * 6, y * 40, 250 - x * 6});
  plat::Bitmap* expected = plat::MakeBitmap(30, 10);
  plat::Dc* memory = plat::MakeMemoryDc();
  plat::SelectBitmap(memory, expected);
  plat::FillBox(memory, 0, 0, 30, 10, kBlue);
  plat::Window* window = Keep(Block(100, 100, 30, 10, kBlue, 30));
  Settle();
  const plat::Colour black{0, 0, 0};
  for (int step = 0; step < 9; ++step) {
    if (step == 4) plat::FillBox(source, 0, 0, 40, 3, kRed);  // a new text
    int width = std::min(8 + step * 4, 20), offset = step < 3 ? 0 : (step - 2) * 3 + (step >= 7 ? 20 : 0);
    plat::Dc* dc = plat::GetWindowDc(window);
    for (plat::Dc* into : {dc, memory}) {
      plat::FillBox(into, 2, 2, 22 - width, 8, black);
      if (into == dc)
        plat::BlitStrip(dc, 22 - width, 2, width, 6, source, offset, 0);
      else
        plat::Blit(memory, 22 - width, 2, width, 6, source, offset, 0, plat::Rop::Copy);
      if (step == 5) plat::FillBox(into, 10, 3, 13, 5, kRed);  // drawn over the strip
    }
    plat::ReleaseWindowDc(window, dc);
    Settle();
    int wrong = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 30; ++x) wrong += probe::ScreenPixel(100 + x, 100 + y) != plat::GetPixel(memory, x, y);
    EXPECT_EQ(wrong, 0) << "step " << step;
  }
  plat::FreeDc(memory);
  plat::FreeBitmap(expected);
  plat::FreeDc(source);
  plat::FreeBitmap(rows);
}

// Steps made ahead while the game sleeps show, each in its time, exactly what
// drawing them in turn gives (the fill beside a growing strip, the slide, a
// source that ends); once ended, none lands over what the game draws next.
TEST_F(Contract, QueuedStripStepsShowWhatDrawingThemGives) {
  plat::Bitmap* rows = plat::MakeBitmap(40, 6);
  plat::Dc* source = plat::MakeMemoryDc();
  plat::SelectBitmap(source, rows);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 40; ++x) plat::PutPixel(source, x, y, {x * 6, y * 40, 250 - x * 6});
  plat::Bitmap* drawn = plat::MakeBitmap(30, 10);
  plat::Dc* memory = plat::MakeMemoryDc();
  plat::SelectBitmap(memory, drawn);
  plat::FillBox(memory, 0, 0, 30, 10, kBlue);
  plat::Window* window = Keep(Block(100, 100, 30, 10, kBlue, 30));
  Settle();
  const plat::Colour black{0, 0, 0};
  const plat::Rect area{2, 2, 22, 8};
  const plat::StripStep steps[] = {{6, 0}, {12, 0}, {20, 0}, {20, 9}, {20, 25}, {20, 36}};
  constexpr int kSteps = 6;
  // The window's pixels after each step, drawn in turn in memory.
  std::vector<std::vector<plat::Pixel>> after;
  for (const plat::StripStep& step : steps) {
    plat::FillBox(memory, area.left, area.top, area.right - step.width, area.bottom, black);
    plat::Blit(memory, area.right - step.width, area.top, step.width, 6, source, step.sx, 0, plat::Rop::Copy);
    after.emplace_back();
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 30; ++x) after.back().push_back(plat::GetPixel(memory, x, y));
  }
  auto screen = [] {
    std::vector<plat::Pixel> now;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 30; ++x) now.push_back(probe::ScreenPixel(100 + x, 100 + y));
    return now;
  };
  // The step the screen shows, or -1; read again when a step lands midway.
  auto shown = [&] {
    for (int attempt = 0; attempt < 3; ++attempt) {
      std::vector<plat::Pixel> now = screen();
      for (int i = kSteps - 1; i >= 0; --i)
        if (now == after[std::size_t(i)]) return i;
    }
    return -1;
  };
  constexpr std::uint32_t kStepMs = 150;
  std::uint32_t first = plat::TickCount() + kStepMs;
  if (!plat::QueueStripSteps(window, area, source, 0, black, first, kStepMs, steps, kSteps)) {
    plat::FreeDc(memory);
    plat::FreeBitmap(drawn);
    plat::FreeDc(source);
    plat::FreeBitmap(rows);
    GTEST_SKIP() << probe::kBackend << " draws each step itself";
  }
  int last = -1;
  for (int i = 0; i < kSteps; ++i) {
    plat::WaitUntilTick(first + std::uint32_t(i) * kStepMs + kStepMs / 2);
    int now = shown();
    EXPECT_GE(now, std::max(last, 0)) << "at step " << i;  // a step in order, pixel for pixel
    last = std::max(last, now);
  }
  plat::SleepMs(kStepMs);
  EXPECT_EQ(shown(), kSteps - 1);
  plat::EndStripSteps();

  // Ended after the first of a second run has landed: the game's drawing stays.
  first = plat::TickCount() + kStepMs;
  ASSERT_TRUE(plat::QueueStripSteps(window, area, source, 0, black, first, kStepMs / 3, steps, kSteps));
  plat::WaitUntilTick(first + kStepMs / 6);
  plat::EndStripSteps();
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, 0, 0, 30, 10, kRed);
  plat::ReleaseWindowDc(window, dc);
  plat::SleepMs(kStepMs * 2);
  int wrong = 0;
  for (plat::Pixel p : screen()) wrong += p != plat::OpaquePixel(kRed);
  EXPECT_EQ(wrong, 0);
  plat::FreeDc(memory);
  plat::FreeBitmap(drawn);
  plat::FreeDc(source);
  plat::FreeBitmap(rows);
}

int idleSteps = 0;
bool CountIdleStep() {
  ++idleSteps;
  return true;  // always more to do
}

// While the server makes the ticker's steps, the game sleeps at rest with the
// ball in play: work left for idle waits must not run then, or a drag that
// starts during a long piece of it would be taken in late.
TEST_F(Contract, IdleWorkWaitsWhileStripStepsAreQueued) {
  plat::Bitmap* rows = plat::MakeBitmap(40, 6);
  plat::Dc* source = plat::MakeMemoryDc();
  plat::SelectBitmap(source, rows);
  plat::Window* window = Keep(Block(100, 100, 30, 10, kBlue, 30));
  Settle();
  const plat::StripStep steps[] = {{6, 0}, {12, 0}};
  bool queued = plat::QueueStripSteps(window, {2, 2, 22, 8}, source, 0, {0, 0, 0}, plat::TickCount() + 1000, 1000,
                                      steps, 2);
  if (queued) {
    idleSteps = 0;
    plat::RunWhenIdle(CountIdleStep);
    plat::WaitForMessage(300);
    EXPECT_EQ(idleSteps, 0);
    plat::EndStripSteps();
    plat::WaitForMessage(300);
    EXPECT_GT(idleSteps, 0);  // an idle wait with no steps queued still does it
    plat::RunWhenIdle(nullptr);
  }
  plat::FreeDc(source);
  plat::FreeBitmap(rows);
  if (!queued) GTEST_SKIP() << probe::kBackend << " draws each step itself";
}

TEST_F(Contract, PendingRegionGivesOnePaintPerInvalidation) {
  plat::Window* window = Keep(plat::CreatePopup("Contract", 100, 100, 20, 20, true));
  EXPECT_FALSE(plat::HasPendingRepaint(window));
  plat::ShowPopup(window, true);
  EXPECT_TRUE(plat::HasPendingRepaint(window));
  EXPECT_EQ(Drain(), std::vector<std::uint32_t>{plat::MsgPaint});  // the default processing validates
  EXPECT_FALSE(plat::HasPendingRepaint(window));

  plat::InvalidatePopup(window, {5, 5, 5, 9});  // an empty rectangle
  EXPECT_FALSE(plat::HasPendingRepaint(window));
  // A procedure that leaves the region pending is not asked again until
  // the next invalidation.
  leavePending = true;
  plat::InvalidatePopup(window, {0, 0, 5, 5});
  EXPECT_EQ(Drain(), std::vector<std::uint32_t>{plat::MsgPaint});
  EXPECT_TRUE(plat::HasPendingRepaint(window));
  EXPECT_TRUE(Drain().empty());
  // A hidden window gets its paint once it shows.
  plat::ShowPopup(window, false);
  plat::InvalidatePopup(window, {0, 0, 5, 5});
  EXPECT_TRUE(Drain().empty());
  leavePending = false;
  plat::ShowPopup(window, true);
  EXPECT_EQ(Drain(), std::vector<std::uint32_t>{plat::MsgPaint});

  // Posted messages come first, then a posted quit with its code, then the paint.
  plat::InvalidatePopup(window, {0, 0, 5, 5});
  plat::PostQuit(3);
  plat::PostMsg(window, plat::MsgKeyDown, plat::KeyM, 0);
  plat::Message message;
  ASSERT_TRUE(plat::PeekMsg(&message));
  EXPECT_EQ(message.id, std::uint32_t(plat::MsgKeyDown));
  ASSERT_TRUE(plat::TakeMsg(&message));
  ASSERT_FALSE(plat::TakeMsg(&message));
  EXPECT_EQ(message.wParam, 3u);
  ASSERT_TRUE(plat::TakeMsg(&message));
  EXPECT_EQ(message.id, std::uint32_t(plat::MsgPaint));
  EXPECT_EQ(message.window, window);
  plat::DispatchMsg(message);
}

TEST_F(Contract, InputGoesToItsWindowAndKeysToTheFocus) {
  plat::Window* ball = Keep(Block(100, 100, 40, 40, kRed, 40));
  plat::Window* net = Keep(Block(200, 100, 40, 40, kBlue, 40));
  Settle();
  seen.clear();
  using V = std::vector<std::uint32_t>;
  auto ids = [] {
    V result;
    for (const plat::Message& s : seen) result.push_back(s.id);
    seen.clear();
    return result;
  };

  // A click gives its window the focus; each mouse message asks for the
  // cursor first and carries the buttons and the client position.
  probe::Click(ball, 5, 7);
  Settle();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[2].window, ball);
  EXPECT_EQ(seen[2].wParam & plat::kLeftButton, plat::kLeftButton);
  EXPECT_EQ(seen[2].lParam, plat::PackPosition(5, 7));
  EXPECT_EQ(seen[4].wParam & plat::kLeftButton, 0u);
  EXPECT_EQ(ids(), (V{plat::MsgSetFocus, plat::MsgSetCursor, plat::MsgLeftDown, plat::MsgSetCursor, plat::MsgLeftUp}));
  EXPECT_EQ(plat::FocusedPopup(), ball);

  probe::PressKey(ball, plat::KeyLeft);
  Settle();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].window, ball);
  EXPECT_EQ(seen[0].wParam, std::uintptr_t(plat::KeyLeft));
  EXPECT_EQ(ids(), V{plat::MsgKeyDown});

  // The focus moves: the old window hears of it first.
  probe::Click(net, 30, 30);
  Settle();
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0].window, ball);
  EXPECT_EQ(seen[1].window, net);
  EXPECT_EQ(ids(), (V{plat::MsgKillFocus, plat::MsgSetFocus, plat::MsgSetCursor, plat::MsgLeftDown, plat::MsgSetCursor,
                      plat::MsgLeftUp}));
  EXPECT_EQ(plat::FocusedPopup(), net);
}

TEST_F(Contract, ClockWaitsAtLeastAsLongAsAskedAndNoLongerThanAMessage) {
  std::uint32_t start = plat::TickCount();
  plat::SleepMs(30);
  EXPECT_GE(plat::TickCount() - start, 30u);
  std::uint32_t due = plat::TickCount() + 25;
  plat::WaitUntilTick(due);
  EXPECT_GE(std::int32_t(plat::TickCount() - due), 0);
  // A message that waits ends a wait at once.
  plat::Window* window = Keep(plat::CreatePopup("Contract", 100, 100, 20, 20, true));
  plat::PostMsg(window, plat::MsgKeyDown, plat::KeyM, 0);
  start = plat::TickCount();
  plat::WaitForMessage(3000);
  EXPECT_LT(plat::TickCount() - start, 1500u);
  EXPECT_EQ(Drain(), std::vector<std::uint32_t>{plat::MsgKeyDown});
}

}  // namespace
