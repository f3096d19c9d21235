// The mesh is a diamond net of twelve cords round the rim and five rows of
// knots. A frame stretches it, widens it round the passing ball and flicks
// its bottom, the way a net swishes.
#include "resources/net_mesh.h"

#include <algorithm>
#include <cmath>

namespace res {
namespace {

constexpr int kCords = 12, kLevels = 6;
constexpr float kPi = 3.14159265f;
const float kRestDrop[kLevels] = {0, 13, 26, 38, 49, 58};   // below the rim, px
const float kRestRadius[kLevels] = {39, 34, 29, 25, 22, 20};

struct Swish {
  float stretch;    // length factor
  float bulgeY;     // where the ball widens the net, below the rim (0: nowhere)
  float bulgeRadius;
  float flare;      // extra radius at the bottom
  float twist;      // turn of the bottom rows, radians
  float sway;       // sideways shift of the bottom, px
};

const Swish kSwish[kMeshFrames] = {
    {1.00f, 0, 0, 0, 0, 0},           {1.03f, 36, 27, 0, 0, 0},
    {1.08f, 43, 27, 1, 0.03f, 0},     {1.14f, 50, 27, 2, 0.05f, 1},
    {1.20f, 57, 27, 3, 0.07f, 1},     {1.24f, 65, 26, 5, 0.09f, 0},
    {1.10f, 76, 25, 7, 0.12f, -1},    {0.88f, 0, 0, 9, 0.16f, -2},
};

struct Knot {
  float x, y;
  float depth;  // sin of the angle: > 0 nearer the viewer
};

Knot KnotAt(int frame, int level, int cord) {
  const Swish& s = kSwish[frame];
  float share = float(level) / (kLevels - 1);
  float drop = kRestDrop[level] * s.stretch;
  float radius = kRestRadius[level];
  if (s.bulgeY > 0) {
    float t = (drop - s.bulgeY) / 14;
    radius = std::max(radius, radius + (s.bulgeRadius - radius) * std::exp(-t * t));
  }
  radius += s.flare * share * share;
  float angle = 2 * kPi * (cord + 0.5f * (level % 2)) / kCords + s.twist * share;
  float depth = std::sin(angle);
  return {kRimCentreX + s.sway * share + radius * std::cos(angle),
          kRimCentreY + drop + radius * 0.065f * depth, depth};
}

}  // namespace

void DrawMesh(Canvas& canvas, int frame, int originX, int originY, int y0, int y1) {
  frame = std::clamp(frame, 0, kMeshFrames - 1);
  // Back cords first, fainter, then the front ones over them.
  for (int pass = 0; pass < 2; ++pass)
    for (int level = 0; level + 1 < kLevels; ++level)
      for (int cord = 0; cord < kCords; ++cord) {
        Knot a = KnotAt(frame, level, cord);
        int neighbours[2] = {cord, level % 2 == 0 ? cord - 1 : cord + 1};
        for (int n : neighbours) {
          Knot b = KnotAt(frame, level + 1, (n + kCords) % kCords);
          bool front = a.depth + b.depth > 0;
          if (front != (pass == 1)) continue;
          Rgb colour = front ? Bytes(250, 250, 246) : Bytes(168, 168, 176);
          float width = front ? 1.35f : 1.0f;
          float ax = a.x - originX, ay = a.y - originY, bx = b.x - originX, by = b.y - originY;
          int left = int(std::floor(std::min(ax, bx) - 2)), right = int(std::ceil(std::max(ax, bx) + 2));
          int top = std::max(int(std::floor(std::min(ay, by) - 2)), y0 - originY);
          int bottom = std::min(int(std::ceil(std::max(ay, by) + 2)), y1 - originY);
          FillShape(
              canvas, left, top, right, bottom,
              [&](float px, float py) { return SegmentDistance(px, py, ax, ay, bx, by, width / 2); },
              [&](float, float) { return colour; });
        }
      }
}

}  // namespace res
