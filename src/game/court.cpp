#include "game/court.h"

#include "state/court.h"
#include "state/windows.h"

namespace {

// Where the rim points lie in the net picture: x from its left edge, height
// below its top edge.
struct RimSpot {
  int x, depth;
};
constexpr RimSpot kFrontRim{47, 234}, kBackRim{127, 234}, kBackboardCorner{144, 228};

}  // namespace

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
  const RimSpot spots[] = {kFrontRim, kBackRim, kBackboardCorner};
  for (int n = 1; n <= 3; ++n) {
    Court.rimPoint[n][0] = left + spots[n - 1].x;
    Court.rimPoint[n][1] = top - spots[n - 1].depth;
  }
}
