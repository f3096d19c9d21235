/*
 * Derives the net's screen rectangle and rim points from Court's work area, net size and netBase;
 * after any of these change, both setters must run again.
 */
#include "game/court.h"

#include "resources/net_geometry.h"
#include "state/court.h"
#include "state/windows.h"

plat::Rect NetHome() {
  const int left = Court.workRight - Court.netWidth;
  const int top = Court.workBottom - Court.netBase - Court.netHeight;
  return {left, top, left + Court.netWidth, top + Court.netHeight};
}

void MoveNetWindowHome() {
  const plat::Rect home = NetHome();
  plat::MovePopup(Windows.net, home.left, home.top, Court.netWidth, Court.netHeight);
}

void PlaceRimPoints() {
  const plat::Rect net = NetHome();
  const int left = net.left, top = Court.workBottom - net.top;  // top as a height
  // Picture rows count down from its top edge; rim points are heights.
  const res::NetSpot spots[] = {res::kFrontRimEnd, res::kBackRimEnd, res::kBackboardCorner};
  for (int n = 1; n <= 3; ++n) {
    Court.rimPoint[n][0] = left + spots[n - 1].x;
    // With netBase 205 and a net 300 high, top is 505, so a spot in picture row 40 gets height
    // 465.
    Court.rimPoint[n][1] = top - spots[n - 1].y;
  }
}
