// The clock and every wait. Each wait sleeps in MsgWaitForMultipleObjects,
// so drawing reaches the screen and input keeps coming while the game waits,
// and an idle game uses no processor time.
#include <ctime>

#include "platform/services.h"
#include "platform/win32/win32_desktop.h"

namespace win32 {

namespace {

// Milliseconds until tick; 0 once it has passed.
std::uint32_t MsUntil(std::uint32_t tick) {
  std::int32_t ahead = std::int32_t(tick - GetTickCount());
  return ahead > 0 ? std::uint32_t(ahead) : 0;
}

// The caret's next blink shortens a wait.
std::uint32_t WithCaret(std::uint32_t ms) {
  int due = CaretDueInMs(GetTickCount());
  return due >= 0 && std::uint32_t(due) < ms ? std::uint32_t(due) + 1 : ms;
}

void PumpUntil(std::uint32_t tick) {
  Pump();
  for (std::uint32_t left = MsUntil(tick); left > 0; left = MsUntil(tick)) {
    WaitForSystem(WithCaret(left));
    Pump();
  }
}

}  // namespace

void WaitForSystem(std::uint32_t ms) { MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT); }

}  // namespace win32

namespace plat {

std::uint32_t TickCount() { return GetTickCount(); }

std::uint32_t RandomSeed() { return std::uint32_t(std::time(nullptr)); }

void RunWhenIdle(bool (*step)()) {
  while (step && step()) {
  }
}

void SleepMs(std::uint32_t ms) { win32::PumpUntil(GetTickCount() + ms); }

void WaitUntilTick(std::uint32_t tick) { win32::PumpUntil(tick); }

void WaitForMessage(std::uint32_t maxMs) {
  std::uint32_t deadline = GetTickCount() + maxMs;
  win32::Pump();
  while (!win32::HasWaitingMessage()) {
    std::uint32_t left = win32::MsUntil(deadline);
    if (left == 0) return;
    win32::WaitForSystem(win32::WithCaret(left));
    win32::Pump();
  }
}

}  // namespace plat
