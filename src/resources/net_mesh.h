// The net's mesh hanging under the rim, at rest and in the seven swish
// frames of a basket. The net picture and the goal frames draw the same mesh,
// so frame 0 matches the picture exactly.
#pragma once

#include "resources/canvas.h"

namespace res {

// The rim in net-picture coordinates: an ellipse seen from slightly above,
// its ends at the rim points x 47 and 127 on row 234.
constexpr float kRimCentreX = 87, kRimCentreY = 233.8f, kRimRadiusX = 40.5f, kRimRadiusY = 2.6f;
// Where the goal frames sit in the net picture.
constexpr int kMeshLeft = 40, kMeshTop = 238, kMeshWidth = 95, kMeshHeight = 79, kMeshFrames = 8;

// Strokes the mesh of the frame (0 = at rest) with the net picture's point
// (originX, originY) at the canvas's top-left, only on rows y0 <= y < y1 of
// the net picture.
void DrawMesh(Canvas& canvas, int frame, int originX, int originY, int y0, int y1);

}  // namespace res
