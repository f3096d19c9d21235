#include "game/game_clock.h"

#include "game/scoreboard.h"
#include "platform/services.h"
#include "state/session.h"

namespace {

constexpr std::uint32_t kSecondMs = 1000;
// Frames come every 15 to 60 ms and a goal animation holds them for about
// 600 ms: a longer gap is a pause (a menu, the hidden game), whose time the
// clock does not count.
constexpr std::uint32_t kPauseMs = 2 * kSecondMs;

}  // namespace

void StartClock() { Session.lastSecondTick = plat::TickCount(); }

void TickClock(std::uint32_t frameTick) {
  std::uint32_t since = frameTick - Session.lastSecondTick;
  if (since < kSecondMs) return;
  // The next second is counted from this one's boundary, not from this
  // frame, so that the clock keeps real time whatever the frames' rhythm.
  // After a pause the clock gains one second, not all the time it stood
  // still, and goes on from here.
  if (since < kPauseMs)
    Session.lastSecondTick += kSecondMs;
  else
    Session.lastSecondTick = frameTick;
  if (Session.gameType == kTwoMinClock || Session.gameType == kGameTo21) {
    ++Session.clockSeconds;
    UpdateClock();
  }
}
