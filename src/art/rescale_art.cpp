// The screen's density changed while the game runs: every drawing object of
// record Art is taken to the new drawing scale in place, so the contexts
// they are selected into keep them. Pictures are made anew (sharp at the new
// scale); buffers keep what they hold, resampled, until the game draws them
// again (the windows come back pending, so it does at once).
#include <utility>

#include "art/art.h"
#include "art/back_picture.h"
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

void Remake(plat::Bitmap* bitmap, const char* name) {
  if (bitmap) TakeOver(bitmap, res::LoadPicture(name));
}

}  // namespace

void RescaleArt() {
  const int scale = plat::DrawScale();
  for (plat::Bitmap* buffer : {Art.ballBackBitmap, Art.scaledBallStrip, Art.ballSprite, Art.redVBar,
                               Art.blueVBar, Art.redHBar, Art.netPatch, Art.netPatch2, Art.canvas, Art.frozenDesktop})
    plat::RescaleBitmap(buffer, scale);
  struct Named {
    plat::Bitmap* bitmap;
    const char* name;
  };
  for (const Named& picture : {Named{Art.net, "NET"}, Named{Art.netMask, "NETMASK"}, Named{Art.net1, "NET1"},
                               Named{Art.net1Mask, "NET1MASK"}, Named{Art.digits, "DIGITS"},
                               Named{Art.button1, "BUTTON1"}, Named{Art.button2, "BUTTON2"},
                               Named{Art.arrow, "ARROW"}, Named{Art.slider, "SLIDER"}, Named{Art.smallBall, "SMBALL"},
                               Named{Art.smallBallMask, "SMBALLM"}, Named{Art.buttonRect, "BUTTONRT"},
                               Named{Art.buttonRect2, "BUTTONR2"}, Named{Art.buttonOval, "BUTTONOV"},
                               Named{Art.highScoreHeading, "HS"}, Named{Art.lights, "LIGHTS"},
                               Named{Art.smallLight, "SMLIGHT"}, Named{Art.key, "KEY"},
                               Named{Art.message1, "MESSAGE1"}})
    Remake(picture.bitmap, picture.name);
  for (int kind = 1; kind < 9; ++kind) Remake(Art.kindStrip[kind], BallStripName(kind));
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
