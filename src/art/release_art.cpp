// Frees every drawing object of record Art and leaves its fields null, so
// a second release (or a draw after it) finds nothing to touch.
#include "art/art.h"
#include "art/lent_pictures.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "state/art.h"

namespace {

void Free(plat::Bitmap*& bitmap) {
  plat::FreeBitmap(bitmap);
  bitmap = nullptr;
}
void Free(plat::Dc*& dc) {
  plat::FreeDc(dc);
  dc = nullptr;
}
void Free(plat::Font*& font) {
  plat::FreeFont(font);
  font = nullptr;
}

}  // namespace

void ReleaseArt() {
  plat::RunWhenIdle(nullptr);  // no picture is made after this
  Art.menuPicturesDue = Art.startUpArtDue = false;
  for (plat::Dc** dc :
       {&Art.ballBackDC, &Art.ballStripDC, &Art.ballSpriteDC, &Art.vBarDC, &Art.hBarDC, &Art.netDC,
        &Art.netMaskDC, &Art.net1DC, &Art.maskDC, &Art.digitsDC, &Art.workDC, &Art.netPatch2DC, &Art.canvasDC})
    Free(*dc);
  for (plat::Bitmap** bitmap : {&Art.ballBackBitmap, &Art.scaledBallStrip, &Art.ballSprite,
                                &Art.redVBar, &Art.blueVBar, &Art.redHBar, &Art.netPatch, &Art.netPatch2, &Art.canvas,
                                &Art.digits, &Art.backPicture})
    Free(*bitmap);
  // The resources' pictures stay with them.
  for (const LentPicture& lent : LentPictures()) Art.*lent.field = nullptr;
  Art.ballStrip = Art.highScoreHeading = nullptr;
  for (const plat::Bitmap*& strip : Art.kindStrip) strip = nullptr;
  for (plat::Font** font : {&Art.fontLarge, &Art.fontMedium, &Art.fontSmall, &Art.fontMenu}) Free(*font);
  Art.backPictureWidth = Art.backPictureHeight = 0;
}
