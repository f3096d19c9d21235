// "NET1": the eight mesh frames of the goal animation side by side.
#include "resources/net_mesh.h"
#include "resources/pictures.h"

namespace res {

plat::Bitmap* MakeGoalNetFrames() {
  Canvas strip = MakeCanvas(kMeshWidth * kMeshFrames, kMeshHeight);
  for (int frame = 0; frame < kMeshFrames; ++frame)
    PlaceCanvas(strip, MeshFrame(frame, strip.scale), frame * kMeshWidth, 0);
  return ToBitmap(strip, Edges::Cutout);
}

}  // namespace res
