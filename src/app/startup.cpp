// Start-up: the work area, the window class, the ball and net windows, the
// built-in options and the start-up data of flight, court and settings.
#include "app/startup.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "app/game_main.h"
#include "app/title.h"
#include "app/window_proc.h"
#include "art/art.h"
#include "art/lent_pictures.h"
#include "game/court.h"
#include "game/shot_zone.h"
#include "game/web_site.h"
#include "physics/flight_scale.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "resources/net_geometry.h"
#include "resources/resources.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/defaults.h"
#include "state/display.h"
#include "state/menu.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/random.h"
#include "state/settings.h"
#include "state/throw.h"
#include "state/windows.h"
#include "storage/high_score_file.h"
#include "storage/options_file.h"

namespace {

constexpr int kCreatedWindowSize = 100;

void MakeFonts() {
  Art.fontLarge = plat::MakeFont("Times New Roman", 40, 12, 700, false);
  Art.fontSmall = plat::MakeFont("Courier New", 15, 0, 400, false);
  Art.fontMedium = plat::MakeFont("Times New Roman", 18, 6, 650, false);
  Art.fontMenu = plat::MakeFont("Courier New", 22, 0, 700, false);
}

// The net window at home, sized as the net picture will be.
void PlaceNetWindow() {
  Court.netWidth = res::kNetWidth;
  Court.netHeight = res::kNetHeight;
  MoveNetWindowHome();
}

void LendNetPictures() {
  LendPicture(&ArtRecord::netMask);
  Art.netMaskDC = plat::MakeMemoryDc();
  plat::SelectPicture(Art.netMaskDC, Art.netMask);
  LendPicture(&ArtRecord::net);
  Art.netDC = plat::MakeMemoryDc();
  plat::SelectPicture(Art.netDC, Art.net);
}

// The pictures play needs beyond the title's: the basketball strip, every
// lent picture and the digits; null past the last.
const char* StartUpPicture(std::size_t index) {
  const auto lent = LentPictures();
  if (index == 0) return BallStripName(0);
  if (index <= lent.size()) return lent[index - 1].name;
  return index == lent.size() + 1 ? "DIGITS" : nullptr;
}

std::size_t nextStartUpPicture = 0;

// What start-up left to idle time, with its pictures made (or made now, at
// once): the net's contexts, the ball sprite and LoadArt.
void FinishStartUpArt() {
  Art.startUpArtDue = false;
  LendNetPictures();  // the window was placed before the title
  BuildBallSprite();
  LoadArt();  // leaves the menu pictures to idle time in turn
}


// One picture more of start-up's (a ball strip a few rows), then the rest.
bool MakeStartUpArtStep() {
  if (!Art.startUpArtDue) return false;
  if (const char* name = StartUpPicture(nextStartUpPicture)) {
    if (res::MakePictureStep(name)) ++nextStartUpPicture;
    return true;
  }
  FinishStartUpArt();
  return true;  // the idle work goes on with what LoadArt handed over
}

// What the title does with these needs none of the art: a repaint of the
// title, the pointer and the keys (a click that starts play makes the art
// itself, once the title has gone), the focus, closing at once.
bool TitleTakesWithoutArt(std::uint32_t message) {
  switch (message) {
    case plat::MsgNone:
    case plat::MsgPaint:
    case plat::MsgEraseBackground:
    case plat::MsgSetCursor:
    case plat::MsgSetFocus:
    case plat::MsgKillFocus:
    case plat::MsgMouseMove:
    case plat::MsgLeftDown:
    case plat::MsgLeftUp:
    case plat::MsgRightDown:
    case plat::MsgRightUp:
    case plat::MsgKeyDown:
    case plat::MsgChar:
    case plat::MsgClose:
    case plat::MsgDestroy: return true;
    default: return false;
  }
}

}  // namespace

void MakeArtFor(std::uint32_t message) {
  if (!Art.startUpArtDue) return;
  if (Menu.titleShowing == 1 && Menu.active == 1 && TitleTakesWithoutArt(message)) return;
  FinishStartUpArt();
}

void MakeStartUpArtNow() {
  if (Art.startUpArtDue) FinishStartUpArt();
}

void LoadNetPicture() {
  LendNetPictures();
  PlaceNetWindow();
}

int CreateGameWindows() {
  plat::GetWorkArea(&Court.workRight, &Court.workBottom);
  if (!plat::RegisterWindowClass(GameWindowProc, "BALL")) {
    plat::ShowErrorBox("Error 1!", "Dunkadoo");
    return 0;
  }
  Windows.ball =
      plat::CreatePopup("Dunkadoo", Ball.windowX, Ball.windowY, kCreatedWindowSize, kCreatedWindowSize, true);
  plat::ShowPopup(Windows.ball, true);
  plat::FocusPopup(Windows.ball);  // a newly shown main window is the active one
  Windows.net = plat::CreatePopup("Dunkadoo Net", 0, 0, kCreatedWindowSize, kCreatedWindowSize, false);
  plat::ShowPopup(Windows.net, true);
  // The net's pictures are made after the title: only its size is needed here.
  PlaceNetWindow();
  plat::ShowPopup(Windows.net, false);
  return 1;
}

void SetFlightDefaults() {
  Ball.segmentTick = Ball.arcTick = plat::TickCount();
  Physics.pixelsPerMetre = PixelsPerMetre(Court.workRight);
  Physics.gravity = StandardGravity();
  Physics.airDrag = 0.6f;
  Physics.wind = 0;
  // The ball is already in flight when play first begins.
  Ball.lastSpinX = Ball.x0 = Ball.x = 280.0f;
  Ball.h0 = Ball.h = 133.0f;
  Ball.prevWindowX = Ball.windowX = 280;
  Ball.prevWindowY = Ball.windowY = 133;
  Ball.vx = Ball.vx0 = float(double(Physics.pixelsPerMetre) * 9.3);
  Ball.vy = Ball.vyNow = float(double(Physics.pixelsPerMetre) * 9.5);
  Art.zoneLineWidth = 5;
  Court.netBase = kNetBaseDefault;
  MakeFonts();
  SeedRandom(plat::RandomSeed());
  const int sequence[11] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 7, 0};
  std::memcpy(Art.net1Sequence, sequence, sizeof sequence);
  const plat::Rect net = NetHome();
  Display.netScreenX = net.left;
  Display.netScreenY = net.top;
}

void SetSettingRanges() {
  Physics.gravityDefault = Physics.gravitySlider = StandardGravity();
  Physics.gravityMax = 2 * Physics.gravityDefault;
  Physics.gravityMin = Physics.gravityDefault / 4;
  Physics.windDefault = Physics.windSlider = kWindDefault;
  Physics.windMax = kWindMax;
  Physics.windMin = kWindMin;
  Physics.ballSizeDefault = Physics.ballSizeSlider = float(kBallSizeDefault);
  Physics.ballSizeMax = float(kBallSizeMax);
  Physics.ballSizeMin = float(kBallSizeMin);
  Court.netBaseDefault = Court.netBaseSlider = float(kNetBaseDefault);
  // On small work areas the ranges taken from it would leave the defaults
  // off their sliders: each range reaches at least to its default.
  Court.netBaseMax = std::max(float(Court.workBottom - res::kNetHeight), Court.netBaseDefault);
  Court.netBaseMin = std::min(float(Ball.size + kNetBaseMinOverBall), Court.netBaseDefault);
  PlaceDefaultShotZone();
  Court.zoneMax = std::max(float(Court.workRight - kZoneEdgeMargin), Court.zoneDefault);
  Court.zoneMin = std::min(float(kZoneEdgeMargin), Court.zoneDefault);
  Settings.mouseSensitivityDefault = kSensitivityDefault;
  Settings.mouseSensitivityMax = kSensitivityMax;
  Settings.mouseSensitivityMin = kSensitivityMin;
  Physics.maxThrowSpeedDefault = Physics.maxThrowSpeed = kThrowSpeedDefault;
  Physics.maxThrowSpeedMax = kThrowSpeedMax;
  Physics.maxThrowSpeedMin = kThrowSpeedMin;
  SeedRandom(plat::RandomSeed());
  std::memcpy(Players.editName, Players.p1Name, 20);
  Players.editName[20] = '\0';
  for (int i = 0; i < 3; ++i) Players.editColour[i] = Players.p1Colour[i];
  PlaceRimPoints();
}

void PrepareGame() {
  Ball.size = kBallSizeDefault;
  Throw.grabOffset = Ball.size / 2 - 12;
  Ball.radius = Ball.size / 2;
  SetFlightDefaults();
  SetSettingRanges();
  LoadHighScores();
  // The title is up and answers input: the rest of the art is made while
  // the game waits at it, or at once for the first input that needs it.
  Art.startUpArtDue = true;
  nextStartUpPicture = 0;
  plat::RunWhenIdle(MakeStartUpArtStep);
}

bool StartGame(int* exitCode) {
  ReadWebSiteAddress();
  if (CreateGameWindows() == 0) {
    *exitCode = 0;
    return false;
  }
  SetBuiltInDefaults();
  LoadOptions();
  Physics.sensitivity = Settings.mouseSensitivity;
  ShowTitle();
  PrepareGame();
  return true;
}
