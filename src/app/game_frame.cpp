// One frame of play: clock, ball, drawing, game check, net upkeep, then a
// wait until the frame has lasted its 15 ms.
#include "app/game_frame.h"

#include <algorithm>

#include "art/ball_drawing.h"
#include "game/court.h"
#include "game/game_clock.h"
#include "game/game_flow.h"
#include "game/scoreboard.h"
#include "game/shot_zone.h"
#include "game/ticker.h"
#include "physics/flight.h"
#include "physics/throw.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/session.h"
#include "state/throw.h"
#include "state/windows.h"

namespace {

// Pause that lets the desktop under the shrunk resting ball repaint.
constexpr std::uint32_t kRestRepaintMs = 60;

void DrawMovingBall() {
  if (Throw.dragging == 0 && MoveBallKeepingPixels()) return;
  MoveBallFrame();
  ComposeBall();
  if (Throw.dragging == 1) DrawZoneMarkers();
}

// The resting ball's window was damaged: let the desktop repaint under it,
// then put the window back at the ball's square and draw the ball again, so
// that the resting ball stays visible.
void RepairRestingBall() {
  if (Ball.restRepaintSkip != 1) {
    plat::MovePopup(Windows.ball, 0, 0, 0, 0);
    plat::SleepMs(kRestRepaintMs);
    plat::MovePopup(Windows.ball, Ball.windowX, Ball.windowY, Ball.size, Ball.size);
    DrawBallInPlace();
  }
  Ball.restRepaintSkip = 0;
  plat::ValidatePopup(Windows.ball);
}

// A damaged net window is shrunk to nothing, so that what lies under it
// repaints, and put back a little later with the net drawn again. Damage
// while the ball is over the net is the ball's own drawing: ignored.
void KeepNetWindow() {
  if (Ball.nearNet == 1 || Throw.dragging == 1) plat::ValidatePopup(Windows.net);
  if (plat::HasPendingRepaint(Windows.net) && Display.netRepairPending == 0) {
    Display.netRepairPending = 1;
    plat::MovePopup(Windows.net, 0, 0, 0, 0);
    Display.netRepairTick = plat::TickCount();
  }
  if (Display.netRepairPending == 1 &&
      plat::TickCount() - Display.netRepairTick > static_cast<std::uint32_t>(Display.netRepairDelay)) {
    MoveNetWindowHome();
    plat::Dc* dc = plat::GetWindowDc(Windows.net);
    plat::Blit(Art.workDC, 0, 0, kNetPatch.width, kNetPatch.height, dc, kNetPatch.x, kNetPatch.y, plat::Rop::Copy);
    plat::ReleaseWindowDc(Windows.net, dc);
    DrawWindGauge();
    Display.netRepairPending = 0;
    plat::ValidatePopup(Windows.net);
  }
}

}  // namespace

void RunGameFrame() {
  std::uint32_t frameTick = plat::TickCount();
  TickClock(frameTick);
  if (Ball.atRest == 0) {
    if (Throw.dragging == 1)
      SampleDrag();
    else
      StepFlight();
    DrawMovingBall();
  } else if (Display.fullScreen == 0 && plat::HasPendingRepaint(Windows.ball)) {
    RepairRestingBall();
  }
  UpdateSpinFrame(frameTick);
  TickerStep(0);
  if (Session.gameType > kFreePlay) CheckGame();
  if (Display.fullScreen == 0) KeepNetWindow();
  // Waiting, not spinning: the frame lasts at least 15 ms either way. A
  // resting ball's frame first sleeps until a message or the ticker's next
  // step, so that an idle game wakes once a frame and not twice.
  if (Ball.atRest == 1 && Throw.dragging == 0 && Display.netRepairPending == 0) {
    // In free play nothing else changes at rest: the ticker's steps are
    // made for the game, which sleeps until a message or the last of them.
    int queued = Session.gameType == kFreePlay ? TickerQueueSteps(kRestFrameMs) : 0;
    std::uint32_t spent = plat::TickCount() - frameTick;
    if (queued > 0) {
      const TickerState& ticker = Display.fullScreen == 1 ? FullScreenTicker : DesktopTicker;
      std::uint32_t end = ticker.lastTick + std::uint32_t(queued) * kRestFrameMs;
      plat::WaitForMessage(std::max<std::int32_t>(std::int32_t(end - plat::TickCount()), 0));
      TickerCatchUp();
    } else if (spent < kRestFrameMs) {
      plat::WaitForMessage(kRestFrameMs - spent);
    }
  }
  plat::WaitUntilTick(frameTick + kFrameMs);
}
