// The screen's density changed while the game runs: every drawing object of
// record Art is taken to the new drawing scale. Buffers are rescaled in place,
// so the contexts they are selected into keep them, and keep what they hold,
// resampled, until the game draws them again (the windows come back pending,
// so it does at once); the pictures are the resources' own at the new scale
// (sharp), selected again into their contexts.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "art/art.h"
#include "art/back_picture.h"
#include "art/lent_pictures.h"
#include "game/ticker.h"
#include "platform/draw.h"
#include "resources/resources.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/physics.h"

namespace {

// The bitmap takes the fresh one's pixels; without a fresh one it is
// resampled.
void TakeOver(plat::Bitmap* bitmap, plat::Bitmap* fresh) {
  if (!bitmap) {
    plat::FreeBitmap(fresh);
    return;
  }
  if (fresh && fresh->width == bitmap->width && fresh->height == bitmap->height)
    *bitmap = std::move(*fresh);
  else
    plat::RescaleBitmap(bitmap, plat::DrawScale());
  plat::FreeBitmap(fresh);
}

}  // namespace

void RescaleArt() {
  const int scale = plat::DrawScale();
  for (plat::Bitmap* buffer : {Art.frameBitmap, Art.ballBackBitmap, Art.scaledBallStrip, Art.ballSprite, Art.redVBar,
                               Art.blueVBar, Art.redHBar, Art.netPatch, Art.netPatch2, Art.canvas})
    plat::RescaleBitmap(buffer, scale);
  // The lent pictures at the new scale, each selected again where the old
  // one was (the resources keep the old ones).
  const std::span<const LentPicture> lent = LentPictures();
  std::vector<const plat::Bitmap*> old;
  for (const LentPicture& picture : lent) old.push_back(Art.*picture.field);
  for (const LentPicture& picture : lent)
    if (Art.*picture.field) LendPicture(picture.field);
  for (plat::Dc* dc : {Art.netDC, Art.netMaskDC, Art.net1DC, Art.maskDC}) {
    if (!dc || plat::SelectedBitmap(dc)) continue;
    for (std::size_t i = 0; i < old.size(); ++i)
      if (old[i] && plat::SelectedPicture(dc) == old[i]) {
        plat::SelectPicture(dc, Art.*lent[i].field);
        break;
      }
  }
  if (Art.canvas) MakeMenuPicturesWhenIdle();  // once LoadArt has run
  // The ticker draws into a copy of the digits of its own.
  if (Art.digits) TakeOver(Art.digits, res::LoadPicture("DIGITS"));
  // A picture file larger than the work area keeps its detail at the new
  // scale only when read again.
  if (Art.backPicture) TakeOver(Art.backPicture, LoadBackPicture("BACK.BMP"));
  // The ball's strip and sprite, from the kind's strip at the new scale and
  // at the ball's present size (a size the menus set waits for them).
  const int wanted = Physics.ballSizeWanted;
  Physics.ballSizeWanted = Ball.size;
  RebuildBallImages();
  Physics.ballSizeWanted = wanted;
  // The digits were made anew without the ticker's text: it starts its next one.
  DesktopTicker.pickNew = FullScreenTicker.pickNew = 1;
}
