/*
 * Lets the player step through the ball kinds and brings the choice into the game's physics and
 * pictures. An arrow click stores the new kind in Settings and then calls SelectBallKind, which
 * reads it back, sets the wanted size and the gravity and swaps the strip; the preview turns from
 * that same strip. The live ball size stays as it was until OK, which rebuilds the ball images for
 * the kinds that need it and resumes play.
 */
#include "menu/ball_select.h"

#include "app/display_modes.h"
#include "art/art.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "physics/flight_scale.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "resources/resources.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/defaults.h"
#include "state/menu.h"
#include "state/physics.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/windows.h"

namespace {

constexpr RectButton kOkButton{90, 260, "OK", 123, 265};
constexpr int kPreviewX = 105, kPreviewY = 160;
constexpr int kSpinCells = 12;

// Indexed by kind, so the order must match the kind numbers, such as 3, 4 and 5 in ClickOk. Earth,
// at 2.0, plays with twice the standard gravity.
constexpr BallKindPlay kFreePlayKinds[kBallKinds] = {
    {51, 1.0f},  // basketball
    {51, 1.0f},  // soccer
    {51, 1.0f},  // marble
    {62, 0.5f},  // beach
    {25, 0.9f},  // baseball
    {31, 0.8f},  // tennis
    {51, 1.0f},  // eye
    {51, 2.0f},  // earth
    {51, 1.0f},  // happy
};

// The kind's strip into the strip context: the basketball's is the current
// strip, the others are made once and kept in Art.kindStrip.
void MakeKindStripCurrent(int kind) {
  if (kind == 0) {
    Art.ballStrip = res::FindPicture("BALLS");
    plat::SelectPicture(Art.ballStripDC, Art.ballStrip);
    return;
  }
  plat::SelectPicture(Art.ballStripDC, KindStrip(kind));
}

void ClickOk() {
  Menu.options = 0;
  Menu.ballSelect = 0;
  Menu.mainMenu = 1;
  RequestMenuPaint();
  DrawRectButtonPressed(kOkButton);
  const int kind = Settings.ballKind;
  // Only these kinds change the size; the others play from the strip as it is.
  if (kind == 3 || kind == 4 || kind == 5) RebuildBallImages();
  ResumePlay();
}

// OK tests y alone, so a click at its height counts at any x. Its band and that of the arrows do
// not meet, so one click never does both.
void ClickBallSelect(int x, int y) {
  if (StrictlyBetween(260, y, 295)) ClickOk();
  if (StrictlyBetween(145, x, 225) && StrictlyBetween(220, y, 250)) {
    Settings.ballKind = NextBallKind(Settings.ballKind);
    SelectBallKind();
  }
  if (StrictlyBetween(65, x, 145) && StrictlyBetween(220, y, 250)) {
    Settings.ballKind = PreviousBallKind(Settings.ballKind);
    SelectBallKind();
  }
}

}  // namespace

BallKindPlay BallKindInFreePlay(int kind) {
  return kind >= 0 && kind < kBallKinds ? kFreePlayKinds[kind] : kFreePlayKinds[0];
}

// Numbers out of range find their way back too: 12 gives 0 here, and -3 gives 8 from
// PreviousBallKind.
int NextBallKind(int kind) { return kind >= kBallKinds - 1 ? 0 : kind + 1; }
int PreviousBallKind(int kind) { return kind <= 0 ? kBallKinds - 1 : kind - 1; }

void SelectBallKind() {
  const int kind = Settings.ballKind;
  // Outside free play the kind changes the strip alone; size and gravity are the standard ones.
  BallKindPlay play{kBallSizeDefault, 1.0f};
  if (Session.gameType == kFreePlay) play = BallKindInFreePlay(kind);
  Physics.ballSizeSlider = float(play.size);
  Physics.ballSizeWanted = play.size;
  Physics.gravitySlider = Physics.gravity = StandardGravity() * play.gravityFactor;
  MakeKindStripCurrent(kind >= 0 && kind < kBallKinds ? kind : 0);
}

void SpinBallPreview() {
  Menu.previewFrame = Menu.previewFrame >= kSpinCells - 1 ? 0 : Menu.previewFrame + 1;
  const int size = Ball.size;
  // Cells are Ball.size wide, so at size 51 frame 2 starts at x = 102. The cell goes into the
  // sprite's left part; then AndNot clears the ball's shape on the panel with the part at x =
  // size, and Or adds the picture. In the other order the picture would be cleared again.
  plat::Blit(Art.ballSpriteDC, 0, 0, size, size, Art.ballStripDC, Menu.previewFrame * size, 0, plat::Rop::Copy);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, kPreviewX, kPreviewY, size, size, Art.ballSpriteDC, size, 0, plat::Rop::AndNot);
  plat::Blit(dc, kPreviewX, kPreviewY, size, size, Art.ballSpriteDC, 0, 0, plat::Rop::Or);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void DrawBallSelect() {
  // A box over the options panel, which stays around it.
  DrawBox(20, 120, 230, 300);
  DrawMenuText(60, 135, kMenuBlack, "SELECT NEW BALL");
  DrawPicture(65, 220, 50, 27, Art.arrow, 0, 0, plat::Rop::Copy);
  DrawPicture(145, 220, 50, 27, Art.arrow, 50, 0, plat::Rop::Copy);
  DrawRectButton(kOkButton);
}

bool HandleBallSelectMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint:
      DrawBallSelect();
      FinishPaint();
      return true;
    case plat::MsgLeftUp:
      StoreClick(lParam);
      ClickBallSelect(Menu.clickX, Menu.clickY);
      return true;
    default: return false;
  }
}
