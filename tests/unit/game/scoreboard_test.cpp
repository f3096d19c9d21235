// The scoreboard's digits, name and wind bar, in both display forms.
#include "game/scoreboard.h"

#include <cstring>

#include "fixtures/game_fixture.h"

namespace {

constexpr plat::Pixel kGreen = plat::OpaquePixel({25, 200, 25});

struct BoardCase {
  int seconds, p1, p2;
  int clock[4], first[2], second[2];
};

// Minutes wrap at the hour and scores keep their last two digits.
const BoardCase kBoards[] = {
    {125, 7, 0, {0, 2, 0, 5}, {0, 7}, {0, 0}},
    {3725, 123, 21, {0, 2, 0, 5}, {2, 3}, {2, 1}},
    {599, 99, 100, {0, 9, 5, 9}, {9, 9}, {0, 0}},
    {3599, 10, 45, {5, 9, 5, 9}, {1, 0}, {4, 5}},
};

class Scoreboard : public GameTest {
 protected:
  // Reads the board drawn into window with the net picture's corner at (x, y).
  static void ExpectBoard(const BoardCase& c, plat::Window* window, int x, int y) {
    const int clockX[4] = {45, 61, 83, 99};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DigitAt(window, x + clockX[i], y + 20), c.clock[i]) << "clock " << i;
    EXPECT_EQ(DigitAt(window, x + 10, y + 34), c.first[0]);
    EXPECT_EQ(DigitAt(window, x + 26, y + 34), c.first[1]);
    EXPECT_EQ(DigitAt(window, x + 120, y + 34), c.second[0]);
    EXPECT_EQ(DigitAt(window, x + 136, y + 34), c.second[1]);
  }
  static void Set(const BoardCase& c) {
    Session.clockSeconds = c.seconds;
    Players.p1Score = c.p1;
    Players.p2Score = c.p2;
  }
  // Whether any pixel of the name strip shows the colour.
  static bool NameStripShows(plat::Window* window, int x, int y, plat::Colour colour) {
    for (int row = y + 3; row < y + 20; ++row)
      for (int column = x + 5; column < x + 157; ++column)
        if (SurfacePixel(window, column, row) == plat::OpaquePixel(colour)) return true;
    return false;
  }
};

TEST_F(Scoreboard, DigitsInTheDesktopForm) {
  ShowNetWindow();
  for (const BoardCase& c : kBoards) {
    SCOPED_TRACE(c.seconds);
    Set(c);
    DrawScoreboard();
    ExpectBoard(c, Windows.net, 0, 0);
  }
}

TEST_F(Scoreboard, DigitsInTheFullScreenFormAtTheNetPicturesPlace) {
  EnterFullScreenWindow();
  for (const BoardCase& c : kBoards) {
    SCOPED_TRACE(c.seconds);
    Set(c);
    DrawWindGauge();
    ExpectBoard(c, Windows.ball, Display.netScreenX, Display.netScreenY);
  }
  // Nothing went to the hidden net window.
  EXPECT_FALSE(plat::IsOpaque(SurfacePixel(Windows.net, 50, 30)));
}

TEST_F(Scoreboard, DigitOutsideZeroToNineDrawsNothing) {
  ShowNetWindow();
  for (int d : {10, -1}) {
    Windows.dc = plat::GetWindowDc(Windows.net);
    DrawDigit(0, 0, d);
    plat::ReleaseWindowDc(Windows.net, Windows.dc);
    EXPECT_FALSE(plat::IsOpaque(SurfacePixel(Windows.net, 8, 11))) << d;
  }
}

TEST_F(Scoreboard, ClockSecondRedrawsOnlyTheDigitsThatCanChange) {
  ShowNetWindow();
  // Which of the four clock digits a second redraws.
  struct Case {
    int seconds;
    bool drawn[4];
  } cases[] = {
      {61, {false, false, false, true}},
      {70, {false, false, true, true}},
      {120, {false, true, true, true}},
      {600, {true, true, true, true}},
  };
  const int clockX[4] = {45, 61, 83, 99};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    plat::Dc* dc = plat::GetWindowDc(Windows.net);
    plat::FillBox(dc, 0, 0, 162, 60, {255, 255, 255});
    plat::ReleaseWindowDc(Windows.net, dc);
    Session.clockSeconds = c.seconds;
    UpdateClock();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DigitAt(Windows.net, clockX[i], 20) != -1, c.drawn[i]) << i;
  }
}

TEST_F(Scoreboard, NameAndColourFollowTheShooter) {
  ShowNetWindow();
  std::memcpy(Players.p2Name, "Second", 7);
  Players.p1Colour[0] = 255 + 256;  // only the low 8 bits count
  Players.p1Colour[1] = Players.p1Colour[2] = 0;
  Players.p2Colour[0] = Players.p2Colour[1] = 0;
  Players.p2Colour[2] = 255;
  Session.currentPlayer = 1;
  DrawScoreboard();
  EXPECT_TRUE(NameStripShows(Windows.net, 0, 0, {255, 0, 0}));
  Session.currentPlayer = 2;
  DrawScoreboard();  // the strip is cleared first: no red is left
  EXPECT_FALSE(NameStripShows(Windows.net, 0, 0, {255, 0, 0}));
  EXPECT_TRUE(NameStripShows(Windows.net, 0, 0, {0, 0, 255}));
}

// The label is drawn over the bar, so a column is looked at from row 44 to 54.
bool ColumnHasGreen(int x) {
  for (int y = 44; y < 55; ++y)
    if (GameTest::SurfacePixel(Windows.net, x, y) == kGreen) return true;
  return false;
}

TEST_F(Scoreboard, WindBarRunsFromX81ToPointThirtyFiveOfTheWind) {
  ShowNetWindow();
  struct Case {
    float wind;
    int firstClear;  // the first column right of the bar
  } cases[] = {{100, 115}, {50, 97}, {1, 81}, {0, 81}, {-100, 81}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wind);
    Physics.windSlider = c.wind;
    DrawWindGauge();
    for (int x = 81; x < c.firstClear; ++x) EXPECT_TRUE(ColumnHasGreen(x)) << x;
    EXPECT_FALSE(ColumnHasGreen(c.firstClear));
    EXPECT_FALSE(ColumnHasGreen(80));
    EXPECT_NE(SurfacePixel(Windows.net, 90, 55), kGreen);  // bottom edge excluded
  }
}

TEST_F(Scoreboard, WindGaugeRepaintsTheNetAndFocusesTheBallInTheDesktopForm) {
  ShowNetWindow();
  plat::FocusPopup(Windows.net);
  DrawWindGauge();
  // Below the scoreboard the window shows the net picture wherever it is not black.
  int shown = 0;
  for (int y = 70; y < Court.netHeight; ++y)
    for (int x = 0; x < Court.netWidth; ++x) {
      plat::Pixel net = Art.net->PixelAt(x, y);
      if (plat::RgbOf(net) == 0) continue;
      ASSERT_EQ(SurfacePixel(Windows.net, x, y), net) << x << "," << y;
      ++shown;
    }
  EXPECT_GT(shown, 1000);
  EXPECT_EQ(sim::FocusName(), "ball");
}

}  // namespace
