// One frame of play: clock, ball, drawing, ticker, game check, net upkeep,
// then a wait until the frame has lasted its 15 ms.
#include "app/game_frame.h"

#include "game/game_clock.h"
#include "platform/services.h"

void RunGameFrame() {
  std::uint32_t frameTick = plat::TickCount();
  TickClock(frameTick);
  // Waiting, not spinning: the frame lasts at least 15 ms either way.
  plat::WaitUntilTick(frameTick + kFrameMs);
}
