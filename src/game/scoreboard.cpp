// The scoreboard, clock and wind gauge, drawn in net-picture coordinates
// shifted to wherever the display in force shows the net picture.
#include "game/scoreboard.h"

#include "game/net_target.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/court.h"
#include "state/display.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/session.h"
#include "state/windows.h"

namespace {

constexpr int kDigitWidth = 16, kDigitHeight = 22;
// Clock digits: tens of minutes, minutes, tens of seconds, seconds.
constexpr int kClockX[4] = {45, 61, 83, 99};
constexpr int kClockY = 20;
constexpr int kFirstScoreX = 10, kSecondScoreX = 120, kScoreY = 34;
constexpr plat::Colour kBlack{0, 0, 0};
constexpr plat::Colour kWindBarGreen{25, 200, 25};
constexpr plat::Colour kWindLabelRed{200, 50, 50};

// Minutes of the clock; they wrap at the hour.
int ClockMinutes(int seconds) { return seconds >= 3600 ? (seconds % 3600) / 60 : seconds / 60; }

// Two digits of a score; hundreds are dropped.
int ScoreTens(int score) { return score >= 100 ? (score % 100) / 10 : score / 10; }

plat::Colour ColourOf(const int rgb[3]) { return {rgb[0] & 255, rgb[1] & 255, rgb[2] & 255}; }

// Draws into the context of the current target, offset to the net picture.
void DrawBoard(const NetTarget& at) {
  plat::FillBox(Windows.dc, at.x + 5, at.y + 3, at.x + 157, at.y + 20, kBlack);
  bool first = Session.currentPlayer == 1;
  plat::SelectFont(Windows.dc, Art.fontMedium);
  plat::SetTextColour(Windows.dc, ColourOf(first ? Players.p1Colour : Players.p2Colour));
  plat::DrawTextAt(Windows.dc, at.x + 5, at.y + 3, first ? Players.p1Name : Players.p2Name);

  int seconds = Session.clockSeconds;
  int minutes = ClockMinutes(seconds);
  DrawDigit(at.x + kClockX[0], at.y + kClockY, minutes / 10);
  DrawDigit(at.x + kClockX[1], at.y + kClockY, minutes % 10);
  DrawDigit(at.x + kClockX[2], at.y + kClockY, (seconds % 60) / 10);
  DrawDigit(at.x + kClockX[3], at.y + kClockY, seconds % 10);

  DrawDigit(at.x + kFirstScoreX, at.y + kScoreY, ScoreTens(Players.p1Score));
  DrawDigit(at.x + kFirstScoreX + kDigitWidth, at.y + kScoreY, Players.p1Score % 10);
  DrawDigit(at.x + kSecondScoreX, at.y + kScoreY, ScoreTens(Players.p2Score));
  DrawDigit(at.x + kSecondScoreX + kDigitWidth, at.y + kScoreY, Players.p2Score % 10);
}

}  // namespace

void DrawDigit(int x, int y, int d) {
  if (d < 0 || d > 9) return;
  plat::Blit(Windows.dc, x, y, kDigitWidth, kDigitHeight, Art.digitsDC, kDigitWidth * d, 0, plat::Rop::Copy);
}

void DrawScoreboard() {
  NetTarget at = CurrentNetTarget();
  Windows.dc = plat::GetWindowDc(at.window);
  DrawBoard(at);
  plat::ReleaseWindowDc(at.window, Windows.dc);
  Windows.dc = nullptr;
}

void UpdateClock() {
  NetTarget at = CurrentNetTarget();
  int seconds = Session.clockSeconds;
  int minutes = ClockMinutes(seconds);
  Windows.dc = plat::GetWindowDc(at.window);
  if (seconds % 600 == 0) DrawDigit(at.x + kClockX[0], at.y + kClockY, minutes / 10);
  if (seconds % 60 == 0) DrawDigit(at.x + kClockX[1], at.y + kClockY, minutes % 10);
  if (seconds % 10 == 0) DrawDigit(at.x + kClockX[2], at.y + kClockY, (seconds % 60) / 10);
  DrawDigit(at.x + kClockX[3], at.y + kClockY, seconds % 10);
  plat::ReleaseWindowDc(at.window, Windows.dc);
  Windows.dc = nullptr;
}

void DrawWindGauge() {
  NetTarget at = CurrentNetTarget();
  Windows.dc = plat::GetWindowDc(at.window);
  // The net picture through its mask repaints the net over whatever the
  // window showed.
  plat::Blit(Windows.dc, at.x, at.y, Court.netWidth, Court.netHeight, Art.netMaskDC, 0, 0, plat::Rop::AndNot);
  plat::Blit(Windows.dc, at.x, at.y, Court.netWidth, Court.netHeight, Art.netDC, 0, 0, plat::Rop::Or);
  // A negative wind gives an inverted rectangle, which fills nothing.
  int barRight = int(80.0 + 0.35 * double(Physics.windSlider));
  plat::FillBox(Windows.dc, at.x + 81, at.y + 44, at.x + barRight, at.y + 55, kWindBarGreen);
  plat::SelectFont(Windows.dc, Art.fontSmall);
  plat::SetTextColour(Windows.dc, kWindLabelRed);
  plat::DrawTextAt(Windows.dc, at.x + 52, at.y + 41, "<-Wind->");
  // The board repaints the name strip and the name itself.
  DrawBoard(at);
  plat::ReleaseWindowDc(at.window, Windows.dc);
  Windows.dc = nullptr;
  if (Display.fullScreen == 0) plat::FocusPopup(Windows.ball);
}
