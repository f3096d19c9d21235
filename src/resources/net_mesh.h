// The net's geometry shared by the net picture and the goal frames, and the
// mesh hanging under the rim, at rest and in the seven swish frames of a
// basket. Both pictures draw the same mesh, so frame 0 matches the picture
// exactly.
#pragma once

#include "resources/canvas.h"
#include "resources/net_geometry.h"

namespace res {

// The rim in net-picture coordinates: a ring seen from a little below, its
// ends on the rim points' pixels.
constexpr float kRimCentreX = (kFrontRimEnd.x + kBackRimEnd.x) / 2.0f, kRimCentreY = kFrontRimEnd.y,
                kRimRadiusX = (kBackRimEnd.x - kFrontRimEnd.x) / 2.0f + 0.5f, kRimRadiusY = 2.3f;

// Paints the mesh of the frame (0 = at rest) on a canvas of the goal frames'
// area (kMeshWidth x kMeshHeight, its corner at kMeshLeft, kMeshTop of the
// net picture). Its outline is made of bands of whole rows that share the
// same opaque runs, so a window shaped by it needs few rectangles.
void DrawMesh(Canvas& cell, int frame);
// The goal frames' area with the mesh of the frame painted, at the scale:
// the one source of both pictures' mesh.
Canvas MeshFrame(int frame, int scale);
// The near cords where they hang from the rim, above the goal frames' area:
// seen through the ring between its near and far halves.
void DrawCordTops(Canvas& net);

}  // namespace res
