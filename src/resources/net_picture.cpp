// "NET": the wall-mounted basket at the right edge of the work area. From the
// top: the scoreboard (name strip, clock, two scores, wind gauge, ticker),
// the support column along the right edge, the backboard with its lower
// corner at (144, 228), the orange rim from x 47 to 127 on row 234 and the
// mesh below it. Black is "nothing"; the mask is made from this picture.
#include <algorithm>
#include <array>
#include <cmath>

#include "resources/lettering.h"
#include "resources/net_mesh.h"
#include "resources/pictures.h"
#include "resources/resources.h"

namespace res {
namespace {

constexpr int kWidth = 162, kHeight = 372;
const Rgb kFace = Bytes(12, 12, 16);  // the board's dark face: opaque, never pure black

Rgb Steel(float t) { return Mix(Bytes(150, 156, 168), Bytes(52, 56, 66), Clamp01(t)); }

void Scoreboard(Canvas& c) {
  // Casing with a bevel, then the dark face.
  FillShape(c, 0, 0, kWidth, 74, [](float x, float y) { return BoxDistance(x, y, 0, 0, 162, 73, 5); },
            [](float, float y) { return Steel(y / 73); });
  FillShape(c, 0, 0, kWidth, 74, [](float x, float y) { return BoxDistance(x, y, 1.2f, 1.2f, 160.8f, 71.8f, 4); },
            [](float, float y) { return Steel(0.35f + y / 110); });
  FillShape(c, 3, 2, 159, 72, [](float x, float y) { return BoxDistance(x, y, 4, 3, 158, 70.5f, 2); },
            [](float, float) { return kFace; });
  // The clock's colon.
  for (float y : {27.5f, 35.5f})
    FillShape(c, 76, 24, 86, 40, [y](float px, float py) { return CircleDistance(px, py, 80.5f, y, 1.6f); },
              [](float, float) { return Bytes(255, 90, 40); });
  // Frames round the score windows, the clock and the ticker.
  Rgb rim = Bytes(70, 74, 88);
  for (auto box : {std::array<int, 4>{8, 32, 44, 57}, std::array<int, 4>{118, 32, 154, 57},
                   std::array<int, 4>{4, 54, 156, 70}})
    FillShape(c, box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1,
              [box](float x, float y) {
                return std::fabs(BoxDistance(x, y, box[0] + 0.5f, box[1] + 0.5f, box[2] - 0.5f, box[3] - 0.5f, 1.5f)) - 0.5f;
              },
              [rim](float, float) { return rim; });
  // Small labels over the scores.
  Lettering home = Letter("Liberation Sans", 9, 700, "HOME", 0);
  Lettering guest = Letter("Liberation Sans", 9, 700, "GUEST", 0);
  PaintLettering(c, home, 26 - home.width / 2, 22, [](float, float) { return Bytes(200, 200, 210); });
  PaintLettering(c, guest, 136 - guest.width / 2, 22, [](float, float) { return Bytes(200, 200, 210); });
  // Bolts in the casing's corners.
  for (float x : {2.5f, 159.5f})
    FillShape(c, int(x) - 3, 0, int(x) + 4, 4, [x](float px, float py) { return CircleDistance(px, py, x, 1.6f, 0.9f); },
              [](float, float) { return Bytes(200, 204, 214); });
}

void Column(Canvas& c) {
  // The support along the right edge, rounded like a tube, a cap at its foot.
  FillShape(c, 146, 70, kWidth, kHeight,
            [](float x, float y) { return BoxDistance(x, y, 147, 60, 160, 370, 5); },
            [](float x, float) {
              float t = (x - 147) / 13;
              float light = 0.55f + 0.6f * std::sin(3.1416f * (0.15f + 0.7f * t)) - 0.35f * t;
              return Bytes(40, 70, 140) * light;
            });
  FillShape(c, 144, 356, kWidth, kHeight, [](float x, float y) { return BoxDistance(x, y, 145, 358, 162, 371, 3); },
            [](float, float y) { return Steel(0.2f + (y - 358) / 14); });
  // Brackets holding the board.
  for (float y : {128.0f, 206.0f})
    FillShape(c, 140, int(y) - 2, 152, int(y) + 10, [y](float px, float py) { return BoxDistance(px, py, 141, y, 151, y + 7, 1.5f); },
              [y](float, float py) { return Steel((py - y) / 7); });
}

void Backboard(Canvas& c) {
  // Seen almost edge on: a tall glass slab with a dark frame and the red
  // shooter's square showing as two uprights.
  FillShape(c, 132, 108, 150, 236, [](float x, float y) { return BoxDistance(x, y, 134, 110, 148, 232, 1.5f); },
            [](float, float) { return Bytes(34, 36, 44); });
  FillShape(c, 132, 108, 150, 236, [](float x, float y) { return BoxDistance(x, y, 136, 113, 146, 229, 0.5f); },
            [](float x, float y) {
              float t = (x - 136) / 10;
              Rgb glass = Mix(Bytes(236, 242, 250), Bytes(176, 192, 212), t);
              return glass * (0.94f + 0.06f * std::sin(y * 0.21f));
            });
  for (float x : {138.5f, 143.5f})
    FillShape(c, 136, 178, 147, 224, [x](float px, float py) { return BoxDistance(px, py, x - 0.8f, 182, x + 0.8f, 222, 0); },
              [](float, float) { return Bytes(210, 40, 36); });
  FillShape(c, 136, 178, 147, 224, [](float px, float py) { return BoxDistance(px, py, 137.7f, 182, 144.3f, 183.6f, 0); },
            [](float, float) { return Bytes(210, 40, 36); });
  // The rim's mounting plate and brace.
  FillShape(c, 124, 226, 138, 238, [](float x, float y) { return BoxDistance(x, y, 126, 231.5f, 137, 237, 1); },
            [](float, float y) { return Mix(Bytes(230, 110, 40), Bytes(140, 56, 16), (y - 231) / 6); });
  FillShape(c, 128, 220, 138, 238,
            [](float x, float y) { return SegmentDistance(x, y, 129, 233, 136, 224, 1.1f); },
            [](float, float) { return Bytes(120, 124, 134); });
}

// Half of the rim's ring: the far half (behind the mesh) or the near half.
void RimHalf(Canvas& c, bool nearHalf) {
  FillShape(
      c, 40, 226, 134, kMeshTop,
      [nearHalf](float x, float y) {
        bool lower = y >= kRimCentreY;
        if (lower != nearHalf && std::fabs(x - kRimCentreX) < kRimRadiusX - 2) return 10.0f;
        return std::fabs(EllipseDistance(x, y, kRimCentreX, kRimCentreY, kRimRadiusX, kRimRadiusY)) - 1.15f;
      },
      [nearHalf](float x, float y) {
        Rgb orange = nearHalf ? Bytes(246, 120, 30) : Bytes(176, 72, 18);
        float shine = std::exp(-std::pow((x - 70) / 14, 2.0f)) * (nearHalf ? 0.5f : 0.2f);
        return Mix(orange, Bytes(255, 226, 170), shine) * (y > kRimCentreY + 1.5f ? 0.82f : 1.0f);
      });
}

}  // namespace

plat::Bitmap* MakeNetPicture() {
  Canvas canvas = MakeCanvas(kWidth, kHeight);
  Column(canvas);
  Scoreboard(canvas);
  Backboard(canvas);
  RimHalf(canvas, false);
  DrawMesh(canvas, 0, 0, 0, 0, kMeshTop);  // the cords between rim and goal frames
  RimHalf(canvas, true);
  plat::Bitmap* picture = ToBitmap(canvas, Edges::Cutout);
  // Under the rim the picture is the goal animation's frame 0, pixel for pixel.
  const plat::Bitmap* frames = FindPicture("NET1");
  if (frames)
    for (int y = 0; y < kMeshHeight; ++y)
      for (int x = 0; x < kMeshWidth; ++x) picture->PixelAt(kMeshLeft + x, kMeshTop + y) = frames->PixelAt(x, y);
  return picture;
}

}  // namespace res
