// Where the net stands on the work area, where its rim is, and the piece of
// the net picture that the goal animation draws in.
#pragma once

#include "platform/window.h"
#include "resources/net_geometry.h"

// NET HEIGHT by default: the net picture's bottom edge this many pixels above
// the work area's bottom.
constexpr int kNetBaseDefault = 205;
// The lowest NET HEIGHT: a ball's size and this many pixels more.
constexpr int kNetBaseMinOverBall = 17;

// The piece of the net picture just under the rim, in picture pixels: the
// goal animation draws its pictures there over a saved copy of it, and a
// repaired net window gets that copy back.
struct NetPatch {
  int x, y, width, height;
};
constexpr NetPatch kNetPatch{res::kMeshLeft, res::kMeshTop, res::kMeshWidth, 125};

// The net picture's screen rectangle: its right edge on the work area's,
// its bottom edge Court.netBase above the work area's bottom.
plat::Rect NetHome();
// Moves the net window to NetHome, at the net picture's size.
void MoveNetWindowHome();
// The front rim, the back rim and the backboard corner as (screen x,
// height), from the net picture at NetHome.
void PlaceRimPoints();
