// One frame of play: clock, ball, drawing, ticker, game check, net upkeep,
// then a wait until the frame has lasted its 15 ms.
#include "app/game_frame.h"

#include "game/game_clock.h"
#include "game/ticker.h"
#include "physics/flight.h"
#include "physics/throw.h"
#include "platform/services.h"
#include "state/ball.h"
#include "state/throw.h"

void RunGameFrame() {
  std::uint32_t frameTick = plat::TickCount();
  TickClock(frameTick);
  if (Ball.atRest == 0) {
    if (Throw.dragging == 1)
      SampleDrag();
    else
      StepFlight();
  }
  UpdateSpinFrame(frameTick);
  TickerStep(0);
  // Waiting, not spinning: the frame lasts at least 15 ms either way.
  plat::WaitUntilTick(frameTick + kFrameMs);
}
