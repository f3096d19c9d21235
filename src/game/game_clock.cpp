#include "game/game_clock.h"

#include "game/scoreboard.h"
#include "platform/services.h"
#include "state/session.h"

void TickClock(std::uint32_t frameTick) {
  if (frameTick - Session.lastSecondTick < 1000u) return;
  // A fresh tick, not frameTick + 1000: after a long menu or a hidden spell
  // the clock gains one second, not all the time it stood still.
  Session.lastSecondTick = plat::TickCount();
  if (Session.gameType == 1 || Session.gameType == 2) {
    ++Session.clockSeconds;
    UpdateClock();
  }
}
