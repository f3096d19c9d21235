// "NET1": the eight mesh frames of the goal animation side by side.
#include "resources/net_mesh.h"
#include "resources/pictures.h"

namespace res {

plat::Bitmap* MakeGoalNetFrames() {
  plat::Bitmap* strip = plat::MakeBitmap(kMeshWidth * kMeshFrames, kMeshHeight);
  for (plat::Pixel& p : strip->pixels) p = plat::kOpaque;
  for (int frame = 0; frame < kMeshFrames; ++frame) {
    Canvas cell = MakeCanvas(kMeshWidth, kMeshHeight);
    DrawMesh(cell, frame, kMeshLeft, kMeshTop, kMeshTop, kMeshTop + kMeshHeight);
    plat::Bitmap* picture = ToBitmap(cell, Edges::Cutout);
    PlaceBitmap(*strip, *picture, frame * kMeshWidth, 0);
    plat::FreeBitmap(picture);
  }
  return strip;
}

}  // namespace res
