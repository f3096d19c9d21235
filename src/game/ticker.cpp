// The message ticker. The text is rendered once into a spare band of the
// DIGITS picture and copied, a growing or sliding window of it, into the
// ticker area each step.
#include "game/ticker.h"

#include <algorithm>

#include "game/net_target.h"
#include "game/web_site.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/display.h"
#include "state/random.h"
#include "state/windows.h"

TickerState DesktopTicker;
TickerState FullScreenTicker;

const char* const kTickerWelcome = "Welcome to Dunkadoo by BRAMBLE Inc.";
const char* const kTickerMenuHint = "To activate the menu, right click on the BALL or NET";

namespace {

constexpr std::uint32_t kStepMs = 50;
// The ticker area in the net picture and its size. Its first row would be
// the score digits' last one: it starts below them.
constexpr int kAreaX = 5, kAreaY = 56, kAreaWidth = 150, kAreaHeight = 13;
// The band of the DIGITS picture that holds the rendered text, and its row
// shown in the area's first row (the band's top row would be row 55).
constexpr int kBandY = 25, kBandWidth = 500, kBandBottom = 40;
constexpr int kBandShownY = kBandY + 1;
// Random texts are messages 0..11; the forced ones above are never picked.
constexpr int kRandomMessages = 12;
constexpr plat::Colour kBlack{0, 0, 0};
constexpr plat::Colour kTextRed{200, 0, 0};

void ClearBand() { plat::FillBox(Art.digitsDC, 0, kBandY, kBandWidth, kBandBottom, kBlack); }

// The most steps handed to the platform at once (15 s at rest).
constexpr int kMostQueued = 256;

TickerState& CurrentTicker() { return Display.fullScreen == 1 ? FullScreenTicker : DesktopTicker; }

plat::Rect AreaOf(const NetTarget& at) {
  return {at.x + kAreaX, at.y + kAreaY, at.x + kAreaX + kAreaWidth, at.y + kAreaY + kAreaHeight};
}

// The text grows in from the ticker's right edge, then slides left; left of
// a growing text the area is black, whatever was drawn there before.
void DrawStep(const TickerState& ticker, const NetTarget& at) {
  plat::Rect area = AreaOf(at);
  int textLeft = area.right - ticker.width;
  Windows.dc = plat::GetWindowDc(at.window);
  plat::FillBox(Windows.dc, area.left, area.top, textLeft, area.bottom, kBlack);
  plat::BlitStrip(Windows.dc, textLeft, area.top, ticker.width, kAreaHeight, Art.digitsDC, ticker.offset, kBandShownY);
  plat::ReleaseWindowDc(at.window, Windows.dc);
  Windows.dc = nullptr;
}

void Advance(TickerState& ticker) {
  if (++ticker.width > kAreaWidth) {
    ticker.width = kAreaWidth;
    ticker.scrolling = 1;
  }
  if (ticker.scrolling == 1) ++ticker.offset;
  if (ticker.offset > kBandWidth) {
    ticker.offset = 0;
    ticker.width = 1;
    ticker.scrolling = 0;
    ticker.pickNew = 1;
  }
}

}  // namespace

std::string TickerMessageText(int message) {
  const std::string site = WebSiteAddress;
  switch (message) {
    case 0: return "To activate the menu, right click on the net or ball";
    case 1: return "You can change Wind and Gravity in the menus: GAME -> CUSTOMIZE";
    case 2: return "There are two theories to arguing with women. Neither one works.";
    case 3: return "For daily updates and the newest version visit " + site;
    case 4: return "Got an idea on making Dunkadoo better share it at " + site;
    case 5: return "High Scores are recorded for STANDARD games only";
    case 6: return "Don't forget to TRANSFER your high scores to " + site;
    case 7: return "No one ever says ''It's only a game'' when their team is winning.";
    case 8: return "I used to have a handle on life... but it broke.";
    case 9: return "Therapy is expensive, poppin' bubble wrap is cheap! You choose.";
    case 10: return "To improve your shot try cleaning your mouse and mouse pad.";
    case 11: return "Five out of four people have trouble with fractions";
    case 12: return "- WOW!! NICE SHOT ...ALL NET";
    case 13: return "Hey you're only one away from tieing high score... Nervous?";
    default: return "";
  }
}

void RenderTickerText(const std::string& text) {
  plat::SelectFont(Art.digitsDC, Art.fontSmall);
  plat::SetTextColour(Art.digitsDC, kTextRed);
  plat::DrawTextAt(Art.digitsDC, 0, kBandY, text);
}

void TickerStep(int message) {
  TickerCatchUp();
  TickerState& ticker = CurrentTicker();
  std::uint32_t now = plat::TickCount();
  if (now - ticker.lastTick < kStepMs) return;
  ticker.lastTick = now;

  NetTarget at = CurrentNetTarget();
  if (message != 0) {
    // A forced message interrupts the text shown and starts at once.
    ClearBand();
    RenderTickerText(TickerMessageText(message));
    ticker.offset = 0;
    ticker.width = 1;
    ticker.pickNew = 0;
    ticker.scrolling = 0;
  } else if (ticker.pickNew == 1) {
    ClearBand();
    if (ticker.intro == 1) {
      RenderTickerText(kTickerWelcome);
      ticker.intro = 2;
    } else if (ticker.intro == 2) {
      RenderTickerText(kTickerMenuHint);
      ticker.intro = 0;
    } else {
      RenderTickerText(TickerMessageText(RandomNumber() % kRandomMessages));
    }
    ticker.pickNew = 0;
  }
  DrawStep(ticker, at);
  Advance(ticker);
}

int TickerQueueSteps(std::uint32_t stepMs) {
  TickerState& ticker = CurrentTicker();
  // Up to the end of the text: the next one is picked at random then.
  plat::StripStep steps[kMostQueued];
  int count = 0;
  for (TickerState next = ticker; count < kMostQueued && next.pickNew == 0; Advance(next))
    steps[count++] = {next.width, next.offset};
  if (count == 0) return 0;
  NetTarget at = CurrentNetTarget();
  plat::Rect area = AreaOf(at);
  if (!plat::QueueStripSteps(at.window, area, Art.digitsDC, kBandShownY, kBlack, ticker.lastTick + stepMs, stepMs,
                             steps, count))
    return 0;
  ticker.queued = count;
  ticker.queuedStepMs = stepMs;
  return count;
}

void TickerCatchUp() {
  plat::EndStripSteps();
  TickerState& ticker = CurrentTicker();
  if (ticker.queued == 0) return;
  const std::uint32_t stepMs = ticker.queuedStepMs;
  std::uint32_t due = std::min((plat::TickCount() - ticker.lastTick) / stepMs, std::uint32_t(ticker.queued));
  ticker.queued = 0;
  if (due == 0) return;
  // Drawn in turn: where the band ends, a step leaves the columns past it
  // as the steps before left them.
  NetTarget at = CurrentNetTarget();
  for (std::uint32_t i = 0; i < due; ++i) {
    DrawStep(ticker, at);
    Advance(ticker);
  }
  ticker.lastTick += due * stepMs;
}
