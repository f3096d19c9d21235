// The one-line message ticker under the scoreboard: texts grow in from the
// right edge of a 150 x 14 area at (5, 55) of the net picture, then scroll
// left one pixel per step of at least 50 ms.
#pragma once

#include <cstdint>
#include <string>

// Ticker state; the desktop and the full-screen display each keep their own.
struct TickerState {
  std::uint32_t lastTick = 0;  // tick of the last step
  int width = 1;               // visible width of the text, 1..150
  int offset = 0;              // x in the band of the text's first visible column
  int scrolling = 0;           // flag: the text fills the ticker and moves left
  int pickNew = 1;             // flag: the next step starts a new text
  int intro = 1;               // 1: the welcome is next; 2: the menu hint; 0: random texts
  int queued = 0;              // steps the platform makes while the game sleeps, one per queuedStepMs
  std::uint32_t queuedStepMs = 0;
};
extern TickerState DesktopTicker;
extern TickerState FullScreenTicker;

// Message numbers that the game forces onto the ticker.
constexpr int kTickerHighScoresHint = 5;  // when play resumes
constexpr int kTickerNiceShot = 12;       // a clean three-pointer
constexpr int kTickerOneAway = 13;        // a streak one below the record

// One step in the form of the display in force. message 0 goes on with the
// current text (called every game frame); any other number interrupts it
// and starts that message at once.
void TickerStep(int message);

// While the game sleeps: hands the platform the next steps of the current
// text, one every stepMs from the last step, and returns how many (0: the
// platform does not make steps, the game draws each one). TickerCatchUp
// ends them and brings the ticker, its state and its area, to where those
// due by now have taken it, as if each had been taken in turn; TickerStep
// does so first.
int TickerQueueSteps(std::uint32_t stepMs);
void TickerCatchUp();

// Draws text into the ticker's band of the DIGITS picture, (0, 25) to
// (500, 40): red Courier on what the band holds.
void RenderTickerText(const std::string& text);

// The text of message 0..13, and of the two texts shown first.
std::string TickerMessageText(int message);
extern const char* const kTickerWelcome;
extern const char* const kTickerMenuHint;
