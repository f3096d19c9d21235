// The shot zone. The reference values in Court are where the ball window's
// corner may be; the drawn lines lie one ball size further right and lower,
// so that they mark where the ball itself is.
#include "game/shot_zone.h"

#include <algorithm>

#include "art/ball_drawing.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/throw.h"
#include "state/windows.h"

namespace {

constexpr plat::Colour kZoneRed{200, 24, 24};
constexpr plat::Colour kZoneBlue{24, 24, 200};

}  // namespace

int PointsForRelease() {
  int x = Throw.releaseX;
  int y = Court.workBottom - Throw.releaseH;
  if (y <= Court.zoneTopY) return 0;
  if (x >= Court.zoneX + Ball.size) return 0;
  return x > Court.threePointX + Ball.size ? 2 : 3;
}

int BallInZone() { return Ball.windowY > Court.zoneTopY && Ball.windowX < Court.zoneX ? 1 : 0; }

void DrawZoneMarkers() {
  const int size = Ball.size;
  const int line = Art.zoneLineWidth;
  const int wx = Ball.windowX, wy = Ball.windowY;
  // The strips go where the ball square lies on the ball window this frame.
  const int ox = BallSquareX(), oy = BallSquareY();
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  if (Court.zoneTopY < wy && wy < Court.zoneTopY + size - line && wx < Court.zoneX + size)
    plat::Blit(dc, ox, oy + Court.zoneTopY + size - line - wy, size, line, Art.hBarDC, 0, 0, plat::Rop::Copy);
  if (Court.threePointX < wx && wx < Court.threePointX + size - line && wy > Court.zoneTopY)
    plat::Blit(dc, ox + Court.threePointX + size - line - wx, oy, line, size, Art.vBarDC, 0, 0, plat::Rop::Copy);
  if (Court.zoneX < wx && wx < Court.zoneX + size - line && wy > Court.zoneTopY) {
    // The vertical strip context holds the blue bar; the red one is lent.
    plat::SelectBitmap(Art.vBarDC, Art.redVBar);
    plat::Blit(dc, ox + Court.zoneX + size - line - wx, oy, line, size, Art.vBarDC, 0, 0, plat::Rop::Copy);
    plat::SelectBitmap(Art.vBarDC, Art.blueVBar);
  }
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void PaintZone() {
  const int size = Ball.size;
  const int line = Art.zoneLineWidth;
  const int top = Court.zoneTopY + size - line;
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::FillBox(dc, Court.threePointX + size - line, top, Court.threePointX + size, Court.workBottom, kZoneBlue);
  plat::FillBox(dc, Court.zoneX + size - line, top, Court.zoneX + size, Court.workBottom, kZoneRed);
  plat::FillBox(dc, 0, top, Court.zoneX + size, Court.zoneTopY + size, kZoneRed);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

void PlaceShotZone(float slider) {
  constexpr int kDefaultHeight = 370, kThreePointGap = 150;
  Court.zoneSlider = slider;
  Court.zoneX = int(slider);
  // A work area 550 pixels wide puts the default at 0: the zone keeps its
  // default height rather than dividing by it.
  const int height =
      Court.zoneDefault != 0.0f ? int(slider * float(kDefaultHeight) / Court.zoneDefault) : kDefaultHeight;
  Court.zoneTopY = std::max(Court.workBottom - height, 0);
  Court.threePointX = Court.zoneX - kThreePointGap;
}

void PlaceDefaultShotZone() {
  constexpr int kDefaultInset = 550;
  Court.zoneDefault = float(Court.workRight - kDefaultInset);
  PlaceShotZone(Court.zoneDefault);
}
