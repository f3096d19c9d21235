// Where the game's geometry lies in the net picture ("NET"), in picture
// pixels: the ends of the rim and the backboard's lower corner, which the
// rim test bounces off, and the area under the rim that the goal frames
// ("NET1") cover. The picture is drawn round these and the court is placed
// by them.
#pragma once

namespace res {

// The net picture's size.
constexpr int kNetWidth = 162, kNetHeight = 372;

struct NetSpot {
  int x, y;
};
constexpr NetSpot kFrontRimEnd{47, 234}, kBackRimEnd{127, 234}, kBackboardCorner{144, 228};

// The goal frames' area: its corner, its size, and how many frames.
constexpr int kMeshLeft = 40, kMeshTop = 238, kMeshWidth = 95, kMeshHeight = 79, kMeshFrames = 8;

}  // namespace res
