// The ticker: the welcome and the hint first, forced messages, the 50 ms
// step, one state per display form.
#include "game/ticker.h"

#include <string>
#include <vector>

#include "fixtures/game_fixture.h"
#include "game/web_site.h"
#include "platform/services.h"

namespace {

class Ticker : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    DesktopTicker = TickerState{};
    FullScreenTicker = TickerState{};
    ShowNetWindow();
  }
  // One step per 50 ms, as the frames call it.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      plat::SleepMs(50);
      TickerStep(0);
    }
  }
  // Whether the band of the DIGITS picture holds exactly this text.
  static bool BandHolds(const std::string& text) {
    plat::Bitmap* expected = plat::MakeBitmap(500, 15);
    plat::Dc* dc = plat::MakeMemoryDc();
    plat::SelectBitmap(dc, expected);
    plat::FillBox(dc, 0, 0, 500, 15, {0, 0, 0});
    plat::SelectFont(dc, Art.fontSmall);
    plat::SetTextColour(dc, {200, 0, 0});
    plat::DrawTextAt(dc, 0, 0, text);
    bool same = true;
    for (int y = 0; y < 15 && same; ++y)
      for (int x = 0; x < 500 && same; ++x) same = expected->PixelAt(x, y) == Art.digits->PixelAt(x, 25 + y);
    plat::FreeDc(dc);
    plat::FreeBitmap(expected);
    return same;
  }
  // A text scrolls for 150 steps of growing and 501 of sliding.
  static constexpr int kStepsPerText = 149 + 501;
};

TEST_F(Ticker, WelcomeThenMenuHintThenRandomTexts) {
  Steps(1);
  EXPECT_TRUE(BandHolds(kTickerWelcome));
  EXPECT_EQ(DesktopTicker.intro, 2);
  EXPECT_EQ(DesktopTicker.width, 2);
  Steps(kStepsPerText - 1);
  EXPECT_EQ(DesktopTicker.pickNew, 1);
  Steps(1);
  EXPECT_TRUE(BandHolds(kTickerMenuHint));
  Steps(kStepsPerText);
  EXPECT_EQ(DesktopTicker.intro, 0);
  bool known = false;
  for (int m = 0; m < 12; ++m) known = known || BandHolds(TickerMessageText(m));
  EXPECT_TRUE(known);
}

TEST_F(Ticker, TextGrowsInFromTheRightThenSlidesLeft) {
  Steps(1);
  // One column of the band shows at the ticker's right edge.
  EXPECT_EQ(SurfacePixel(Windows.net, 154, 60), Art.digits->PixelAt(0, 30));
  EXPECT_EQ(SurfacePixel(Windows.net, 153, 60), plat::OpaquePixel({0, 0, 0}));
  Steps(200);
  EXPECT_EQ(DesktopTicker.width, 150);
  EXPECT_EQ(DesktopTicker.scrolling, 1);
  int offset = DesktopTicker.offset - 1;  // the copy ran before the offset moved
  for (int x = 0; x < 150; ++x)
    ASSERT_EQ(SurfacePixel(Windows.net, 5 + x, 62), Art.digits->PixelAt(offset + x, 32)) << x;
}

// The ticker owns the rows under the score digits, from x 5 to 154: there
// it shows its text on black, growing or not; every pixel around it,
// the digits' bottom row included, stays as the net picture left it.
TEST_F(Ticker, PaintsItsOwnAreaWholeAndNothingElse) {
  const plat::Colour art{10, 140, 60};
  plat::Dc* dc = plat::GetWindowDc(Windows.net);
  plat::FillBox(dc, 0, 0, 162, 80, art);
  plat::ReleaseWindowDc(Windows.net, dc);
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    // The width and offset of the last copy, before the step moved them on.
    bool sliding = DesktopTicker.scrolling == 1;
    int text = sliding ? 150 : DesktopTicker.width - 1, offset = sliding ? DesktopTicker.offset - 1 : 0;
    int wrong = 0;
    for (int y = 50; y < 75; ++y)
      for (int x = 0; x < 162; ++x) {
        bool owned = x >= 5 && x < 155 && y >= 56 && y < 69;
        plat::Pixel expected = plat::OpaquePixel(art);
        if (owned) {
          int fromRight = 155 - x;
          expected = fromRight <= text ? Art.digits->PixelAt(offset + text - fromRight, 25 + y - 55)
                                       : plat::OpaquePixel({0, 0, 0});
        }
        if (SurfacePixel(Windows.net, x, y) != expected) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  };
  Steps(40);
  check("growing");
  Steps(200);
  check("sliding");
  plat::SleepMs(50);
  TickerStep(kTickerNiceShot);
  check("forced message");
}

TEST_F(Ticker, ForcedMessageInterruptsAndStartsAtTheRightEdge) {
  Steps(300);
  for (int message : {kTickerHighScoresHint, kTickerNiceShot, kTickerOneAway}) {
    SCOPED_TRACE(message);
    plat::SleepMs(50);
    TickerStep(message);
    EXPECT_TRUE(BandHolds(TickerMessageText(message)));
    EXPECT_EQ(DesktopTicker.width, 2);
    EXPECT_EQ(DesktopTicker.offset, 0);
    EXPECT_EQ(DesktopTicker.scrolling, 0);
    EXPECT_EQ(DesktopTicker.pickNew, 0);
    // The rest of the area was cleared to black.
    EXPECT_EQ(SurfacePixel(Windows.net, 20, 60), plat::OpaquePixel({0, 0, 0}));
    Steps(10);
  }
  EXPECT_EQ(DesktopTicker.intro, 2);  // the hint still comes after the welcome
}

TEST_F(Ticker, StepsCloserThan50MsChangeNothing) {
  Steps(5);
  TickerState before = DesktopTicker;
  plat::SleepMs(49);
  TickerStep(0);
  TickerStep(kTickerNiceShot);
  EXPECT_EQ(DesktopTicker.width, before.width);
  EXPECT_EQ(DesktopTicker.lastTick, before.lastTick);
  EXPECT_FALSE(BandHolds(TickerMessageText(kTickerNiceShot)));
  plat::SleepMs(1);
  TickerStep(0);
  EXPECT_EQ(DesktopTicker.width, before.width + 1);
}

TEST_F(Ticker, EachDisplayFormShowsTheWelcomeOnceInItsOwnPlace) {
  Steps(kStepsPerText + 1);  // the desktop ticker is on the hint
  EnterFullScreenWindow();
  Steps(1);
  EXPECT_TRUE(BandHolds(kTickerWelcome));
  EXPECT_EQ(FullScreenTicker.intro, 2);
  EXPECT_EQ(DesktopTicker.intro, 0);
  int right = Display.netScreenX + 154, row = Display.netScreenY + 60;
  EXPECT_EQ(SurfacePixel(Windows.ball, right, row), Art.digits->PixelAt(0, 30));
}

// Sleeping through steps the platform made, then catching up, leaves the
// ticker, its state and its area, as taking each step in turn would: while
// the text grows, while it slides, woken before the first step was due, and
// woken late after the text's last step.
TEST_F(Ticker, CatchingUpEqualsTakingEachStep) {
  struct Case {
    int steps;
    std::uint32_t extraMs;
  };
  auto area = [] {
    std::vector<plat::Pixel> pixels;
    for (int y = 56; y < 69; ++y)
      for (int x = 5; x < 155; ++x) pixels.push_back(SurfacePixel(Windows.net, x, y));
    return pixels;
  };
  for (Case c : {Case{5, 20}, Case{200, 0}, Case{0, 30}, Case{kStepsPerText - 1, 1000}}) {
    SCOPED_TRACE(c.steps);
    TickerState after[2];
    std::vector<plat::Pixel> shown[2];
    for (int caughtUp = 0; caughtUp < 2; ++caughtUp) {
      DesktopTicker = TickerState{};
      Steps(1);
      std::uint32_t start = DesktopTicker.lastTick;
      if (caughtUp == 1) {
        DesktopTicker.queued = c.steps;  // as if the platform had taken them on
        DesktopTicker.queuedStepMs = 60;
        plat::SleepMs(60 * std::uint32_t(c.steps) + c.extraMs);
        TickerCatchUp();
      } else {
        for (int i = 0; i < c.steps; ++i) {
          plat::SleepMs(60);
          TickerStep(0);
        }
        plat::SleepMs(c.extraMs);
      }
      after[caughtUp] = DesktopTicker;
      after[caughtUp].lastTick -= start;
      shown[caughtUp] = area();
    }
    EXPECT_EQ(after[1].lastTick, after[0].lastTick);
    EXPECT_EQ(after[1].width, after[0].width);
    EXPECT_EQ(after[1].offset, after[0].offset);
    EXPECT_EQ(after[1].scrolling, after[0].scrolling);
    EXPECT_EQ(after[1].pickNew, after[0].pickNew);
    EXPECT_EQ(after[1].queued, 0);
    EXPECT_TRUE(shown[1] == shown[0]);
  }
}

TEST_F(Ticker, SiteMessagesEndWithTheWebSiteAddress) {
  std::string site = WebSiteAddress;
  EXPECT_EQ(TickerMessageText(3), "For daily updates and the newest version visit " + site);
  EXPECT_EQ(TickerMessageText(4), "Got an idea on making Dunkadoo better share it at " + site);
  EXPECT_EQ(TickerMessageText(6), "Don't forget to TRANSFER your high scores to " + site);
}

}  // namespace
