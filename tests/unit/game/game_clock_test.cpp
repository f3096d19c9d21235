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
  Session.gameType = kTwoMinClock;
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
  Session.gameType = kConsecutiveShots;  // only the timed games count
  TickClock(plat::TickCount() + 5000);
  EXPECT_EQ(Session.clockSeconds, 6);
  Session = SessionRecord{};
}

// Seconds are counted from the start and from each earlier second boundary,
// so the clock keeps real time whatever the frames' rhythm: every frame it
// shows the whole seconds since the start.
TEST(GameClock, KeepsRealTimeInEveryFrameRhythm) {
  for (std::uint32_t frameMs : {15u, 60u, 16u, 45u}) {
    SCOPED_TRACE(frameMs);
    sim::Config config;
    config.startTick = 0xFFFF0000u;  // the wrap falls inside the game
    sim::Reset(config);
    Session = SessionRecord{};
    Session.gameType = kTwoMinClock;
    std::uint32_t start = plat::TickCount();
    Session.lastSecondTick = start;
    while (plat::TickCount() - start < 130000u) {
      TickClock(plat::TickCount());
      ASSERT_EQ(Session.clockSeconds, int((plat::TickCount() - start) / 1000u)) << plat::TickCount() - start;
      plat::SleepMs(frameMs);
    }
  }
  Session = SessionRecord{};
}

}  // namespace
