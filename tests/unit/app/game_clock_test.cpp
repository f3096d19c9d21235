// The game clock counts one second per second of play, across the tick wrap,
// and never more than one second after a long pause.
#include <gtest/gtest.h>

#include "game/game_clock.h"
#include "platform/services.h"
#include "platform/sim/sim.h"
#include "state/session.h"

namespace {

TEST(GameClock, CountsSecondsAcrossTheWrapAndOnlyOneAfterAPause) {
  sim::Config config;
  config.startTick = 0xFFFFFC00u;
  sim::Reset(config);
  Session = SessionRecord{};
  Session.gameType = 1;
  Session.lastSecondTick = plat::TickCount();
  for (int frame = 0; frame < 400; ++frame) {  // 6 s of 15 ms frames
    TickClock(plat::TickCount());
    plat::SleepMs(15);
  }
  EXPECT_EQ(Session.clockSeconds, 5);
  plat::SleepMs(60000);  // a long menu
  TickClock(plat::TickCount());
  EXPECT_EQ(Session.clockSeconds, 6);
  TickClock(plat::TickCount() + 999);
  EXPECT_EQ(Session.clockSeconds, 6);
  Session.gameType = 3;  // only the timed games count
  TickClock(plat::TickCount() + 5000);
  EXPECT_EQ(Session.clockSeconds, 6);
  Session = SessionRecord{};
}

}  // namespace
