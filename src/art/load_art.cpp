// The drawing objects made once at start-up, in the order the game relies
// on: buffers, the screen behind the ball, marker strips, the pictures of
// menus and net, and the picture file. The pictures only menus show (the
// strips of the other ball kinds, the high-score heading) are made while
// the game waits with nothing to do, or when a menu first needs them.
#include "art/art.h"
#include "art/back_picture.h"
#include "art/lent_pictures.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/window.h"
#include "resources/resources.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/throw.h"
#include "state/windows.h"

namespace {

constexpr plat::Colour kRed{200, 24, 24}, kBlue{24, 24, 200};
constexpr int kMarkerWidth = 5;

plat::Bitmap* FilledBitmap(int width, int height, plat::Colour colour) {
  plat::Bitmap* bitmap = plat::MakeBitmap(width, height);
  for (plat::Pixel& p : bitmap->pixels) p = plat::OpaquePixel(colour);
  return bitmap;
}

plat::Dc* DcHolding(plat::Bitmap* bitmap) {
  plat::Dc* dc = plat::MakeMemoryDc();
  plat::SelectBitmap(dc, bitmap);
  return dc;
}

// A little more of the menu pictures not yet made (a strip is made a few
// rows at a time, so that input waits for no more than a few
// milliseconds); false once none is left.
bool LoadNextMenuPicture() {
  for (int kind = 1; kind < 9; ++kind) {
    if (Art.kindStrip[kind]) continue;
    if (!res::MakePictureStep(BallStripName(kind))) return true;
    if (KindStrip(kind)) return true;
  }
  HighScoreHeading();
  Art.menuPicturesDue = false;
  return false;
}

}  // namespace

void MakeMenuPicturesWhenIdle() {
  for (const plat::Bitmap*& strip : Art.kindStrip) strip = nullptr;
  Art.highScoreHeading = nullptr;
  if (Art.menuPicturesDue) return;  // the idle work already under way goes on at the drawing scale
  Art.menuPicturesDue = true;
  plat::RunWhenIdle(LoadNextMenuPicture);
}

const plat::Bitmap* KindStrip(int kind) {
  if (kind < 1 || kind > 8) return nullptr;
  if (!Art.kindStrip[kind] && Art.menuPicturesDue) Art.kindStrip[kind] = res::FindPicture(BallStripName(kind));
  return Art.kindStrip[kind];
}

const plat::Bitmap* HighScoreHeading() {
  if (!Art.highScoreHeading && Art.menuPicturesDue) Art.highScoreHeading = res::FindPicture("HS");
  return Art.highScoreHeading;
}

void LoadArt() {
  int maxBall = MaxBallSize();
  // 1. Buffers of the ball's composition.
  Art.ballBackBitmap = plat::MakeBitmap(maxBall, maxBall);
  Art.frameBitmap = plat::MakeBitmap(500, 500);
  Art.frameDC = DcHolding(Art.frameBitmap);
  Art.ballBackDC = DcHolding(Art.ballBackBitmap);
  // 2. What the ball window shows now is the first background under the ball.
  if (plat::Dc* window = plat::GetWindowDc(Windows.ball)) {
    plat::Blit(Art.ballBackDC, 0, 0, Ball.size, Ball.size, window, 0, 0, plat::Rop::Copy);
    plat::ReleaseWindowDc(Windows.ball, window);
  }
  // 3. No drag samples yet.
  for (int i = 0; i < 5; ++i) Throw.histX[i] = Throw.histY[i] = 0, Throw.histTime[i] = 0;
  // 4. Shot-zone markers, made for the start-up ball size.
  Art.redVBar = FilledBitmap(kMarkerWidth, Ball.size, kRed);
  Art.redHBar = FilledBitmap(Ball.size, kMarkerWidth, kRed);
  Art.vBarDC = DcHolding(Art.redVBar);
  Art.hBarDC = DcHolding(Art.redHBar);
  Art.blueVBar = FilledBitmap(kMarkerWidth, Ball.size, kBlue);
  plat::SelectBitmap(Art.vBarDC, Art.blueVBar);
  // 5.
  Art.workDC = plat::MakeMemoryDc();
  // 6. The pictures of menus, net and goal animation, lent by the resources.
  for (const LentPicture& lent : LentPictures()) LendPicture(lent.field);
  Art.maskDC = plat::MakeMemoryDc();
  // 7. The menus' canvas and room for the largest stretched strip.
  Art.canvas = plat::MakeBitmap(500, 500);
  Art.canvasDC = DcHolding(Art.canvas);
  Art.scaledBallStrip = plat::MakeBitmap(13 * maxBall, maxBall);
  // 8. The digits and the goal animation's contexts.
  Art.digits = res::LoadPicture("DIGITS");  // the ticker draws its band into a copy of its own
  Art.digitsDC = DcHolding(Art.digits);
  Art.net1DC = plat::MakeMemoryDc();
  Art.netPatch2DC = plat::MakeMemoryDc();
  Art.netPatch2 = plat::MakeBitmap(96, 150);
  Art.netPatch = plat::MakeBitmap(96, 150);
  plat::SelectPicture(Art.net1DC, Art.net1);
  plat::SelectPicture(Art.maskDC, Art.net1Mask);
  plat::SelectBitmap(Art.workDC, Art.netPatch);
  plat::SelectBitmap(Art.netPatch2DC, Art.netPatch2);
  // 9. The background picture, if the current folder has one.
  Art.backPicture = LoadBackPicture("BACK.BMP");
  if (Art.backPicture) {
    Art.backPictureWidth = Art.backPicture->width;
    Art.backPictureHeight = Art.backPicture->height;
  }
  // 10. The strips of the other ball kinds and the high-score heading.
  MakeMenuPicturesWhenIdle();
}
