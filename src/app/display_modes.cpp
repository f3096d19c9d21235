#include "app/display_modes.h"

#include <cstdint>

#include "game/court.h"
#include "game/scoreboard.h"
#include "game/shot_zone.h"
#include "game/ticker.h"
#include "physics/bounce_sound.h"
#include "physics/flight.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/game_sound.h"
#include "state/menu.h"
#include "state/settings.h"
#include "state/throw.h"
#include "state/windows.h"

namespace {

// How long a shrunk window leaves the desktop under it to repaint.
constexpr std::uint32_t kDesktopRepaintMs = 200;
constexpr int kHelpPanelX = 10, kHelpPanelY = 10;

// The ball leaves the middle of the work area towards the upper left.
void ServeFromMiddle() {
  Ball.windowX = Ball.prevWindowX = Court.workRight / 2;
  Ball.windowY = Ball.prevWindowY = Court.workBottom / 2;
  Ball.segmentSeconds = Ball.arcSeconds = 0;
}

void LaunchServe() { LaunchBall(float(Ball.windowX), float(Court.workBottom - Ball.windowY), -400.0f, 500.0f); }

// Copies what the window shows at (x, y) into the saved background under the ball.
void SaveBallBackground(plat::Window* window, int x, int y) {
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, dc, x, y, plat::Rop::Copy);
  plat::ReleaseWindowDc(window, dc);
}

// Copies what the window shows under the rim, with the net picture's corner
// at (x, y), into the patch the goal animation restores from.
void SaveNetPatch(plat::Window* window, int x, int y) {
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::Blit(Art.workDC, 0, 0, kNetPatch.width, kNetPatch.height, dc, x + kNetPatch.x, y + kNetPatch.y,
             plat::Rop::Copy);
  plat::ReleaseWindowDc(window, dc);
}

// Copies the whole of a picture into the ball window at (x, y); none draws nothing.
void DrawWholePicture(const plat::Bitmap* picture, int x, int y) {
  if (!picture) return;
  plat::Dc* source = plat::MakeMemoryDc();
  plat::SelectPicture(source, picture);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, x, y, picture->width, picture->height, source, 0, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
  plat::FreeDc(source);
}

// BACK.BMP over the whole work area, its proportions not kept.
void StretchBackPicture() {
  plat::Dc* source = plat::MakeMemoryDc();
  plat::SelectBitmap(source, Art.backPicture);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::StretchBlit(dc, 0, 0, Court.workRight, Court.workBottom, source, 0, 0, Art.backPictureWidth,
                    Art.backPictureHeight);
  plat::ReleaseWindowDc(Windows.ball, dc);
  plat::FreeDc(source);
}

// The net window comes back showing the desktop under it, as a window
// without background does on being shown, so that the patch saved next is
// the desktop and not the picture the window held before it was hidden.
void ShowNetWindow() {
  plat::Rect place = plat::PopupRect(Windows.net);
  plat::MovePopup(Windows.net, 0, 0, 0, 0);
  plat::MovePopup(Windows.net, place.left, place.top, place.right - place.left, place.bottom - place.top);
  plat::ShowPopup(Windows.net, true);
}

// Takes the ball drawn at (ballX, ballY) off the full-screen display: what
// was under it is drawn back, with the picture option its whole background
// and the help panel; then the shot zone.
void RestoreFullScreenBackground(int ballX, int ballY) {
  // The ball gives way to what it was drawn over...
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, ballX, ballY, Ball.size, Ball.size, Art.ballBackDC, 0, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
  // ...and the picture option draws its whole background again, which also
  // takes the help panel away when it has been switched off.
  if (Settings.backgroundPicture == 1) {
    if (Art.backPicture)
      StretchBackPicture();
    else
      plat::PutBackWindowPicture(Windows.ball);  // the desktop as frozen
    if (Settings.showMessage == 1) DrawWholePicture(Art.message1, kHelpPanelX, kHelpPanelY);
  }
  if (Settings.showShotZone == 1) PaintZone();
}

}  // namespace

void EnterFullScreen() {
  plat::ShowPopup(Windows.net, false);
  plat::MovePopup(Windows.ball, 0, 0, Court.workRight, Court.workBottom);
  plat::FreezeDesktopUnder(Windows.ball);
  if (Settings.backgroundPicture == 1 && Art.backPicture) {
    StretchBackPicture();
    if (Settings.showMessage == 1) DrawWholePicture(Art.message1, kHelpPanelX, kHelpPanelY);
  } else if (Settings.backgroundPicture == 1) {
    // The frozen desktop stands in for the missing picture whenever the
    // display is redrawn.
    plat::KeepWindowPicture(Windows.ball);
  }
  if (Settings.showShotZone == 1) PaintZone();
  Display.fullScreen = 1;
}

void ServeAnewInFullScreen(int ballX, int ballY) {
  RestoreFullScreenBackground(ballX, ballY);
  ServeFromMiddle();
  LaunchServe();
  StepFlight();
  SaveBallBackground(Windows.ball, Ball.windowX, Ball.windowY);
  DrawWindGauge();
  Ball.atRest = 0;
  plat::ValidatePopup(Windows.ball);
}

void ResumePlay() {
  Ball.bounceMute = 0;
  // The ball is served anew: a drag cut short by a menu (a right click while
  // the left button held the ball) is over, or the ball would follow the
  // pointer with no button held.
  Throw.dragging = 0;
  // The menus lend these contexts other pictures.
  plat::SelectPicture(Art.maskDC, Art.net1Mask);
  plat::SelectBitmap(Art.workDC, Art.netPatch);
  ServeFromMiddle();
  // The served ball's bounce sound, made ready during the pause that follows
  // rather than at the first bounce, in the middle of the flight. (The rim's
  // is made when first heard: ready, it would keep most of a megabyte.)
  PrepareGameSound(BounceSoundName(Settings.ballKind));
  Display.fullScreen = 0;
  plat::MovePopup(Windows.ball, 0, 0, 0, 0);
  const bool fullScreen = Settings.backgroundPicture == 1 || Settings.freezeBackground == 1;
  // While the desktop repaints: the sound first (opening the sound device,
  // a library may fork a helper, and memory written before would fault
  // again), then the full screen's memory.
  const std::uint32_t repainted = plat::TickCount() + kDesktopRepaintMs;
  if (fullScreen) {
    plat::WaitUntilTick(repainted - kDesktopRepaintMs / 2);
    plat::PrepareWindowSize(Windows.ball, Court.workRight, Court.workBottom);
  }
  plat::WaitUntilTick(repainted);

  if (fullScreen) {
    EnterFullScreen();
    Display.netScreenY = NetHome().top;
    LaunchServe();
    StepFlight();
    SaveBallBackground(Windows.ball, Ball.windowX, Ball.windowY);
    SaveNetPatch(Windows.ball, Display.netScreenX, Display.netScreenY);
    DrawWindGauge();
    TickerStep(kTickerHighScoresHint);
    plat::ValidatePopup(Windows.ball);
  } else {
    plat::MovePopup(Windows.ball, 0, 0, 0, 0);
    plat::SleepMs(kDesktopRepaintMs);
    plat::MovePopup(Windows.ball, Ball.windowX, Ball.windowY, Ball.size, Ball.size);
    ShowNetWindow();
    SaveBallBackground(Windows.ball, 0, 0);
    LaunchServe();
    StepFlight();
    SaveNetPatch(Windows.net, 0, 0);
    DrawWindGauge();
    plat::FocusPopup(Windows.ball);
    TickerStep(kTickerHighScoresHint);
  }

  Ball.atRest = 0;
  Menu.active = 0;
  Menu.reopen = 1;
  // The rim follows the net height.
  PlaceRimPoints();
}

void RepaintFullScreen() {
  // Leaving the title by its keys starts play on the desktop whatever the
  // options say; a repaint there must not keep serving the ball.
  if (Display.hidden != 0 || Display.fullScreen == 0) return;
  if (Settings.backgroundPicture == 1) {
    ServeAnewInFullScreen(Ball.windowX, Ball.windowY);  // where the last frame drew it
  } else if (Settings.freezeBackground == 1) {
    // Freeze the desktop again as it looks now.
    plat::MovePopup(Windows.ball, 0, 0, 1, 1);
    const std::uint32_t repainted = plat::TickCount() + kDesktopRepaintMs;
    plat::PrepareWindowSize(Windows.ball, Court.workRight, Court.workBottom);
    plat::WaitUntilTick(repainted);
    plat::MovePopup(Windows.ball, 0, 0, Court.workRight, Court.workBottom);
    plat::FreezeDesktopUnder(Windows.ball);
    ServeFromMiddle();
    LaunchServe();
    if (Settings.showShotZone == 1) PaintZone();
    SaveBallBackground(Windows.ball, Ball.windowX, Ball.windowY);
    DrawWindGauge();
    Ball.atRest = 0;
    StepFlight();
    plat::ValidatePopup(Windows.ball);
  }
}
