// The clock and every wait: each sleeps in poll() on the X connection, so
// drawing reaches the screen and input keeps coming in while the game waits.
#include <malloc.h>
#include <time.h>

#include <ctime>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"

namespace {

std::uint64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::uint64_t(now.tv_sec) * 1000000000ull + std::uint64_t(now.tv_nsec);
}

// Milliseconds until tick, rounded up; 0 once it has passed.
int MsUntil(std::uint32_t tick) {
  std::uint64_t now = NowNs();
  std::int32_t ahead = std::int32_t(tick - std::uint32_t(now / 1000000ull));
  if (ahead <= 0) return 0;
  std::uint64_t intoMs = now % 1000000ull;
  return int((std::uint64_t(ahead) * 1000000ull - intoMs + 999999ull) / 1000000ull);
}

bool (*idleStep)() = nullptr;  // work left for the game's idle waits
// Only a wait this long is idle: the title or a menu waiting for input. A
// resting ball's frame waits less, or longer while the server makes the
// ticker's steps; a piece of work there would delay the drag that may start
// next, so those waits never count as idle.
constexpr std::uint32_t kIdleWaitMs = 250;

// A pause at least this long has room for a piece of work (a sound made
// ready takes a few ms); frames' waits are shorter.
constexpr int kPauseForWorkMs = 50;

// Presents, then sleeps until tick, reading what comes in. A frame's wait
// presents once and reads once after it wakes: the wait itself returns at
// once for whatever came in while the game drew, so nothing is read before
// it, and what the last read asks of the screen goes with the next present
// (every wait and every look at the queue starts with one).
void PumpUntil(std::uint32_t tick) {
  x11::PresentAll();
  int left = MsUntil(tick);
  if (left <= 0) x11::ReadEvents();
  while (left > 0) {
    bool work = left >= kPauseForWorkMs && x11::PrepareNextSound();
    x11::PollConnection(work ? 0 : left);
    x11::ReadEvents();
    left = MsUntil(tick);
    if (left > 0) x11::PresentAll();
  }
}

}  // namespace

namespace plat {

std::uint32_t TickCount() { return std::uint32_t(NowNs() / 1000000ull); }

std::uint32_t RandomSeed() { return std::uint32_t(std::time(nullptr)); }

void RunWhenIdle(bool (*step)()) { idleStep = step; }

void SleepMs(std::uint32_t ms) { PumpUntil(TickCount() + ms); }

void WaitUntilTick(std::uint32_t tick) { PumpUntil(tick); }

void WaitForMessage(std::uint32_t maxMs) {
  x11::TheDesktop().polled = true;
  std::uint32_t deadline = TickCount() + maxMs;
  bool idle = maxMs >= kIdleWaitMs && !x11::StepsQueued();
  x11::PresentAll();
  x11::ReadEvents();
  while (!x11::HasWaitingMessage() && !x11::StepsCut()) {
    int left = MsUntil(deadline);
    if (left <= 0) return;
    if (idleStep && idle) {
      // One piece of the waiting work, then look for input again.
      if (!idleStep()) {
        // Start-up's work is done: what it freed goes back to the system.
        idleStep = nullptr;
        malloc_trim(0);
      }
      x11::PollConnection(0);
      x11::PresentAll();
      x11::ReadEvents();
      continue;
    }
    x11::PollConnection(left);
    x11::PresentAll();
    x11::ReadEvents();
    // While the server makes the ticker's steps the next wake may be seconds
    // away: what these events ask of the screen (a repair, the focus) goes now.
    if (x11::StepsQueued()) x11::PresentAll();
  }
}

}  // namespace plat
