// "NET": the wall-mounted basket at the right edge of the work area, seen
// from the court, a little below the rim and to the left of the board. From
// the top: the scoreboard (name strip, clock, two scores, wind gauge,
// ticker) on its column, the glass board turned towards the player with its
// frame, its target square and the arms that hold it, the orange rim whose
// ends are the rim points x 47 and 127 on row 234, and the mesh below it.
// Black is "nothing"; the mask is made from this picture.
//
// Every edge beside the rim and the scoreboard's corners is upright or level,
// so the outline of the net's window is a few long rectangles.
#include <algorithm>
#include <array>
#include <cmath>

#include "resources/lettering.h"
#include "resources/net_geometry.h"
#include "resources/net_mesh.h"
#include "resources/pictures.h"

namespace res {
namespace {

constexpr int kWidth = kNetWidth, kHeight = kNetHeight;
const Rgb kFace = Bytes(12, 12, 16);  // the scoreboard's dark face: opaque, never pure black

Rgb Steel(float t) { return Mix(Bytes(156, 162, 174), Bytes(50, 54, 64), Clamp01(t)); }

// FillShape over a box given with fractional edges.
template <class Distance, class Colour>
void Fill(Canvas& c, float x0, float y0, float x1, float y1, Distance distance, Colour fill, float opacity = 1) {
  FillShape(c, int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)), int(std::ceil(y1)), distance, fill,
            opacity);
}

// A box's distance.
auto Box(float left, float top, float right, float bottom, float corner = 0) {
  return [=](float x, float y) { return BoxDistance(x, y, left, top, right, bottom, corner); };
}
auto Flat(Rgb colour) {
  return [colour](float, float) { return colour; };
}

// Shading across an upright cylinder of the given centre and radius, lit
// from the upper left front: 0 in shadow, about 1 where it faces the light,
// plus a highlight.
float Cylinder(float x, float centre, float radius, float* highlight) {
  float n = std::clamp((x - centre) / radius, -1.0f, 1.0f);
  float depth = std::sqrt(1 - n * n);
  float facing = std::max(0.0f, -0.55f * n + 0.83f * depth);
  // Half-way between the light and the eye.
  float half = std::max(0.0f, -0.28f * n + 0.96f * depth);
  *highlight = std::pow(half, 30.0f);
  return facing;
}

void Scoreboard(Canvas& c) {
  // Casing, its underside seen from below, then the dark face.
  Fill(c, 0, 0, kWidth, 76, Box(1, 69, 161, 75, 1.5f), [](float, float y) { return Steel(0.7f + (y - 69) / 20); });
  Fill(c, 0, 0, kWidth, 74, Box(0, 0, 162, 72, 3), [](float, float y) { return Steel(y / 72); });
  Fill(c, 0, 0, kWidth, 74, Box(1.2f, 1.2f, 160.8f, 70.8f, 2.2f), [](float, float y) { return Steel(0.3f + y / 110); });
  Fill(c, 3, 2, 159, 72, Box(3.5f, 2.5f, 158.5f, 69.5f, 1.5f), Flat(kFace));
  // The clock's colon.
  for (float y : {27.5f, 35.5f})
    Fill(
        c, 76, 24, 86, 40, [y](float x, float py) { return CircleDistance(x, py, 80.5f, y, 1.6f); },
        Flat(Bytes(255, 90, 40)));
  // Frames round the score windows and the ticker.
  for (auto box : {std::array<float, 4>{8, 32, 44, 57}, std::array<float, 4>{118, 32, 154, 57},
                   std::array<float, 4>{4, 54, 156, 70}})
    Fill(
        c, box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1,
        [box](float x, float y) {
          return std::fabs(BoxDistance(x, y, box[0] + 0.5f, box[1] + 0.5f, box[2] - 0.5f, box[3] - 0.5f, 1.5f)) - 0.5f;
        },
        [](float, float y) { return Mix(Bytes(92, 96, 110), Bytes(54, 58, 70), Clamp01((y - 32) / 38)); });
  // Small labels over the scores.
  auto label = [&](const char* text, int centre) {
    Lettering letters = Letter("Liberation Sans", 9, 700, text, 0);
    PaintLettering(c, letters, centre - letters.width / 2, 22, Flat(Bytes(200, 200, 210)));
  };
  label("HOME", 26);
  label("GUEST", 136);
  // Bolts in the casing's corners.
  for (float x : {3.5f, 158.5f})
    Fill(
        c, x - 2, 0, x + 2, 4, [x](float px, float py) { return CircleDistance(px, py, x, 1.8f, 0.9f); },
        Flat(Bytes(206, 210, 220)));
}

constexpr float kPoleLeft = 148, kPoleRight = 160;
// The arms holding the board, where they meet the column.
constexpr float kArmRows[] = {134, 196};

void Column(Canvas& c) {
  // A painted steel tube along the right edge behind the scoreboard.
  float centre = (kPoleLeft + kPoleRight) / 2, radius = (kPoleRight - kPoleLeft) / 2;
  Fill(c, kPoleLeft, 60, kPoleRight, kHeight, Box(kPoleLeft, 60, kPoleRight, 372), [=](float x, float) {
    float shine = 0;
    float lit = Cylinder(x, centre, radius, &shine);
    return Bytes(34, 62, 132) * (0.3f + 0.85f * lit) + Bytes(190, 210, 255) * (0.55f * shine);
  });
  // Collars where the arms are clamped on.
  for (float y : kArmRows)
    Fill(c, kPoleLeft - 2, y - 1, kPoleRight + 2, y + 9, Box(kPoleLeft - 1, y, kPoleRight + 1, y + 8, 0.6f),
         [=](float x, float py) {
           float shine = 0;
           float lit = Cylinder(x, centre, radius + 1, &shine);
           float groove = std::fabs(py - (y + 4)) < 0.6f ? 0.7f : 1.0f;
           return (Steel(0.85f - 0.7f * lit) + Bytes(255, 255, 255) * (0.5f * shine)) * groove;
         });
  // The plate that fixes it to the wall.
  Fill(c, kPoleLeft - 5, 356, kWidth, kHeight, Box(kPoleLeft - 4, 357, 162, 372, 1),
       [](float x, float y) { return Steel(0.25f + (y - 357) / 24 + (x - 144) / 80); });
  for (float y : {360.5f, 368.5f})
    Fill(
        c, kPoleLeft - 4, y - 2, kPoleLeft, y + 2,
        [y](float x, float py) { return CircleDistance(x, py, 146, y, 1.1f); }, Flat(Bytes(88, 92, 104)));
}

// The board's face as the player sees it: a tall quadrilateral whose near
// (right) edge is taller than its far edge. u runs 0..1 from the far edge
// to the near one, v 0..1 from the top to the bottom.
constexpr float kFaceLeft = 125, kFaceRight = 145, kSideRight = 147.6f;
float FaceTop(float u) { return 112 - 4.5f * u; }
float FaceBottom(float u) { return 225.5f + 3.3f * u; }
float FaceU(float x) { return (x - kFaceLeft) / (kFaceRight - kFaceLeft); }
float FaceV(float x, float y) {
  float u = FaceU(x);
  return (y - FaceTop(u)) / (FaceBottom(u) - FaceTop(u));
}
// Signed distance to the face inset by `inset` pixels.
float FaceDistance(float x, float y, float inset, float right = kFaceRight) {
  float u = FaceU(x);
  float slopeTop = -4.5f / (kFaceRight - kFaceLeft), slopeBottom = 3.3f / (kFaceRight - kFaceLeft);
  float top = (FaceTop(u) - y) / std::sqrt(1 + slopeTop * slopeTop);
  float bottom = (y - FaceBottom(u)) / std::sqrt(1 + slopeBottom * slopeBottom);
  return std::max({kFaceLeft - x, x - right, top, bottom}) + inset;
}

void Backboard(Canvas& c) {
  // Its thickness: the glass's green edge on the near side.
  Fill(
      c, kFaceRight - 1, 104, kSideRight + 1, 231,
      [](float x, float y) { return std::max(FaceDistance(x, y, 0, kSideRight), kFaceRight - 0.5f - x); },
      [](float, float y) { return Mix(Bytes(150, 196, 186), Bytes(70, 118, 112), (y - 108) / 120); });
  // The frame, then the glass inside it.
  Fill(
      c, kFaceLeft - 1, 104, kFaceRight + 1, 231, [](float x, float y) { return FaceDistance(x, y, 0); },
      [](float x, float y) {
        float v = FaceV(x, y);
        return Mix(Bytes(96, 102, 116), Bytes(44, 48, 58), Clamp01(std::min(v, 1 - v) * 30));
      });
  auto glass = [](float x, float y) {
    float u = FaceU(x), v = FaceV(x, y);
    Rgb sky = Mix(Bytes(226, 236, 244), Bytes(170, 188, 204), v);
    Rgb c = Mix(sky, sky * Bytes(236, 246, 255), u);
    return c;
  };
  Fill(
      c, kFaceLeft, 106, kFaceRight, 230, [](float x, float y) { return FaceDistance(x, y, 1.7f); }, glass);
  // The arms and the rim's back plate, seen through the glass.
  for (float y : kArmRows)
    Fill(
        c, kFaceLeft, y, kFaceRight + 1, y + 8,
        [y](float x, float py) {
          return std::max(BoxDistance(x, py, 137, y + 1.5f, 150, y + 6.5f, 0.5f), FaceDistance(x, py, 1.7f));
        },
        [y](float, float py) { return Mix(Bytes(120, 128, 144), Bytes(70, 76, 92), (py - y) / 7); }, 0.55f);
  // Two soft reflections run across the glass.
  for (float offset : {0.0f, 38.0f})
    Fill(
        c, kFaceLeft, 106, kFaceRight, 230,
        [offset](float x, float y) {
          float across = std::fabs((y - 130 - offset) + 1.6f * (x - kFaceLeft)) / 1.9f - 2.5f;
          return std::max(across, FaceDistance(x, y, 1.7f));
        },
        Flat(Bytes(250, 252, 255)), 0.35f);
  // The shooter's square, foreshortened like the face.
  auto square = [](float x, float y) {
    float u = FaceU(x), v = FaceV(x, y);
    float height = FaceBottom(u) - FaceTop(u), width = kFaceRight - kFaceLeft;
    float inU = std::max(0.36f - u, u - 0.66f) * width, inV = std::max(0.30f - v, v - 0.72f) * height;
    float outside = std::max(inU, inV);
    // A stroke along the square's edge: 1.5 px across the rows, 1 px upright.
    float ringU = std::fabs(std::min(u - 0.36f, 0.66f - u)) * width - 0.6f;
    float ringV = std::fabs(std::min(v - 0.30f, 0.72f - v)) * height - 0.8f;
    return outside > 0 ? std::max(std::max(inU, inV), std::min(ringU, ringV)) : std::min(ringU, ringV);
  };
  Fill(c, kFaceLeft, 140, kFaceRight, 200, square, Flat(Bytes(208, 40, 34)));
  // The rim's bracket: a plate bolted on the glass and the arm down to the rim.
  Fill(c, 128, 208, 141, 231, Box(129.5f, 210, 139.5f, 229, 1),
       [](float x, float) { return Steel(0.2f + (x - 129) / 16); });
  for (float y : {213.0f, 225.0f})
    Fill(
        c, 130, y - 2, 140, y + 2, [y](float x, float py) { return CircleDistance(x, py, 134.5f, y, 0.9f); },
        Flat(Bytes(226, 230, 236)));
  Fill(c, 124, 226, 138, kMeshTop, Box(125.5f, 228.5f, 136, 237.2f, 1),
       [](float, float y) { return Mix(Bytes(236, 110, 34), Bytes(130, 48, 12), Clamp01((y - 229) / 8)); });
}

// Distance to one half of the rim's ring (the near half is the upper one,
// as the rim is seen from below), measured along the ring as a polyline.
float RimHalfDistance(float x, float y, bool nearHalf) {
  constexpr int kSteps = 48;
  constexpr float kPi = 3.14159265f;
  float best = 1e9f, from = nearHalf ? kPi : 0;
  float ax = kRimCentreX + kRimRadiusX * std::cos(from), ay = kRimCentreY + kRimRadiusY * std::sin(from);
  for (int i = 1; i <= kSteps; ++i) {
    float t = from + kPi * float(i) / kSteps;
    float bx = kRimCentreX + kRimRadiusX * std::cos(t), by = kRimCentreY + kRimRadiusY * std::sin(t);
    best = std::min(best, SegmentDistance(x, y, ax, ay, bx, by, 0));
    ax = bx;
    ay = by;
  }
  return best;
}

// Half of the rim's ring, a round tube lit from above.
void RimHalf(Canvas& c, bool nearHalf) {
  constexpr float kTube = 1.3f;
  Fill(
      c, 40, 228, 134, kMeshTop, [nearHalf](float x, float y) { return RimHalfDistance(x, y, nearHalf) - kTube; },
      [nearHalf](float x, float y) {
        float arc = kRimCentreY + (nearHalf ? -1 : 1) * kRimRadiusY *
                                      std::sqrt(std::max(0.0f, 1 - std::pow((x - kRimCentreX) / kRimRadiusX, 2.0f)));
        float across = std::clamp((y - arc) / kTube, -1.0f, 1.0f);
        Rgb orange = nearHalf ? Bytes(248, 116, 26) : Bytes(170, 64, 14);
        Rgb c = orange * (0.92f - 0.32f * across);
        float shine = nearHalf ? std::exp(-std::pow((x - 66) / 11, 2.0f)) * Clamp01(-across) * 0.75f : 0;
        return Mix(c, Bytes(255, 232, 190), shine);
      });
}

}  // namespace

plat::Bitmap* MakeNetPicture() {
  Canvas canvas = MakeCanvas(kWidth, kHeight);
  Column(canvas);
  Scoreboard(canvas);
  Backboard(canvas);
  RimHalf(canvas, false);
  DrawCordTops(canvas);
  RimHalf(canvas, true);
  // Under the rim the picture is the goal animation's frame 0, pixel for pixel.
  PlaceCanvas(canvas, MeshFrame(0, canvas.scale), kMeshLeft, kMeshTop);
  return ToBitmap(canvas, Edges::Cutout);
}

}  // namespace res
