// The mesh is a tube of sixteen cords round the rim, tied together by five
// rings of knots, narrowing towards the bottom. A frame stretches it, widens
// it round the passing ball, flares, twists and sways its bottom, the way a
// net swishes.
//
// Its outline is kept cheap for a shaped window: the rows of a ring are one
// solid run, and between two rings the rows fall into a few bands in each of
// which every cord covers the same columns (the whole width its slanted path
// takes in that band). Inside those runs the cords are painted at full
// resolution, so they still read as straight slanted strings.
#include "resources/net_mesh.h"

#include <algorithm>
#include <vector>

namespace res {
namespace {

constexpr int kCords = 16, kRings = 6;  // ring 0 is where the cords leave the rim
constexpr int kBandsPerGap = 2;         // outline bands between two rings
constexpr float kPi = 3.14159265f;
constexpr float kCordWidth = 1.3f, kRingHeight = 1.6f, kKnotRadius = 1.1f, kSag = 0.55f;
// Rest shape: where each ring hangs below the rim's centre row, and its radius.
const float kRestDrop[kRings] = {3.6f, 15, 27, 38.5f, 49, 59};
const float kRestRadius[kRings] = {39.5f, 35, 31, 27.5f, 24.5f, 22};
// Where a band's run is wider than the cord itself the pixels show the
// cord's shaded side, a grey that reads on light and dark desktops alike.
constexpr float kShadowShare = 0.5f;

struct Swish {
  float stretch;  // length factor
  float bulgeY;   // where the ball widens the net, below the rim (0: nowhere)
  float bulgeRadius;
  float flare;  // extra radius at the bottom
  float twist;  // turn of the bottom ring, radians
  float sway;   // sideways shift of the bottom, px
};

const Swish kSwish[kMeshFrames] = {
    {1.00f, 0, 0, 0, 0, 0},        {1.04f, 30, 28, 0, 0, 0},     {1.09f, 38, 28, 1, 0.04f, 0},
    {1.15f, 46, 28, 2, 0.07f, 1},  {1.21f, 54, 27, 3, 0.10f, 1}, {1.25f, 62, 26, 5, 0.13f, 0},
    {1.11f, 72, 25, 7, 0.17f, -1}, {0.88f, 0, 0, 9, 0.22f, -2},
};

struct Ring {
  float y;  // centre row, net-picture coordinates
  float radius;
  float centreX;
  float turn;  // added to every cord's angle
};

std::vector<Ring> RingsOf(int frame) {
  const Swish& s = kSwish[frame];
  std::vector<Ring> rings(kRings);
  for (int i = 0; i < kRings; ++i) {
    float share = float(i) / (kRings - 1);
    float drop = i == 0 ? kRestDrop[0] : kRestDrop[0] + (kRestDrop[i] - kRestDrop[0]) * s.stretch;
    float radius = kRestRadius[i];
    if (s.bulgeY > 0) {
      float t = (drop - s.bulgeY) / 13;
      radius = std::max(radius, radius + (s.bulgeRadius - radius) * std::exp(-t * t));
    }
    rings[i] = {kRimCentreY + drop, radius + s.flare * share * share, kRimCentreX + s.sway * share, s.twist * share};
  }
  return rings;
}

float CordAngle(int cord) { return 2 * kPi * (cord + 0.5f) / kCords; }
float CordX(const Ring& ring, int cord) { return ring.centreX + ring.radius * std::cos(CordAngle(cord) + ring.turn); }
// > 0 on the near side of the tube.
float CordDepth(const Ring& ring, int cord) { return std::sin(CordAngle(cord) + ring.turn); }

// The ring's ends: its outermost cords' centres.
void RingSpan(const Ring& ring, float* left, float* right) {
  *left = 1e9f;
  *right = -1e9f;
  for (int cord = 0; cord < kCords; ++cord) {
    *left = std::min(*left, CordX(ring, cord));
    *right = std::max(*right, CordX(ring, cord));
  }
}

// Light from the upper left front: the side of the tube facing it is bright.
float Light(float x, const Ring& ring) {
  float u = std::clamp((x - ring.centreX) / ring.radius, -1.0f, 1.0f);
  float facing = -0.55f * u + 0.83f * std::sqrt(1 - u * u);
  return 0.5f + 0.5f * std::max(0.0f, facing);
}

float Coverage(float distance, int scale) { return Clamp01(0.5f - distance * float(scale)); }

}  // namespace

void DrawMesh(Canvas& cell, int frame) {
  frame = std::clamp(frame, 0, kMeshFrames - 1);
  std::vector<Ring> rings = RingsOf(frame);
  const int scale = cell.scale, width = cell.PixelWidth(), height = cell.PixelHeight();
  const float s = float(scale);
  // Between the net picture's game pixels and the cell's physical ones.
  auto toX = [&](float x) { return (x - kMeshLeft) * s; };
  auto toY = [&](float y) { return (y - kMeshTop) * s; };
  auto rowTop = [&](int row) { return kMeshTop + float(row) / s; };

  // Which canvas rows each ring's band takes: those it covers enough.
  auto covers = [&](float from, float to, int row) {
    float overlap = std::min(to, rowTop(row + 1)) - std::max(from, rowTop(row));
    return overlap * s >= 0.35f;
  };
  std::vector<int> ringFirst(kRings), ringEnd(kRings);
  for (int i = 1; i < kRings; ++i) {
    float from = rings[i].y - kRingHeight / 2, to = rings[i].y + kRingHeight / 2;
    int row = std::max(0, int(std::floor(toY(from))) - 1);
    while (row < height && !covers(from, to, row)) ++row;
    ringFirst[i] = row;
    while (row < height && covers(from, to, row)) ++row;
    ringEnd[i] = row;
  }
  ringEnd[0] = std::max(0, int(std::ceil(toY(rings[0].y))));

  // The outline: which pixels the mesh takes.
  std::vector<unsigned char> mesh(std::size_t(width) * std::size_t(height), 0);
  auto takeColumns = [&](int firstRow, int endRow, float left, float right) {
    int from = std::max(0, int(std::floor(toX(left)))), to = std::min(width, int(std::ceil(toX(right))));
    for (int col = from; col < to; ++col) {
      float overlap = std::min(toX(right), float(col + 1)) - std::max(toX(left), float(col));
      if (overlap < 0.35f) continue;
      for (int row = std::max(0, firstRow); row < std::min(height, endRow); ++row)
        mesh[std::size_t(row) * width + col] = 1;
    }
  };
  for (int gap = 0; gap + 1 < kRings; ++gap) {
    const Ring &upper = rings[gap], &lower = rings[gap + 1];
    int first = ringEnd[gap], end = ringFirst[gap + 1];
    for (int band = 0; band < kBandsPerGap; ++band) {
      int a = first + (end - first) * band / kBandsPerGap, b = first + (end - first) * (band + 1) / kBandsPerGap;
      if (a >= b) continue;
      // The band's game rows, clamped to the gap; every cord's path over them.
      float y0 = std::max(rowTop(a), upper.y), y1 = std::min(rowTop(b), lower.y);
      float t0 = (y0 - upper.y) / (lower.y - upper.y), t1 = (y1 - upper.y) / (lower.y - upper.y);
      for (int cord = 0; cord < kCords; ++cord) {
        float xu = CordX(upper, cord), xl = CordX(lower, cord);
        float xa = xu + (xl - xu) * t0, xb = xu + (xl - xu) * t1;
        takeColumns(a, b, std::min(xa, xb) - kCordWidth / 2, std::max(xa, xb) + kCordWidth / 2);
      }
    }
  }
  for (int i = 1; i < kRings; ++i) {
    float left = 0, right = 0;
    RingSpan(rings[i], &left, &right);
    takeColumns(ringFirst[i], ringEnd[i], left - kCordWidth / 2, right + kCordWidth / 2);
  }

  // The colours: the nearest string at full resolution, faint between.
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      if (!mesh[std::size_t(row) * width + col]) continue;
      float x = kMeshLeft + (col + 0.5f) / s, y = kMeshTop + (row + 0.5f) / s;
      int gap = 0;
      while (gap + 2 < kRings && y > rings[gap + 1].y) ++gap;
      const Ring &upper = rings[gap], &lower = rings[gap + 1];
      float t = Clamp01((y - upper.y) / (lower.y - upper.y));
      Ring here{y, upper.radius + (lower.radius - upper.radius) * t,
                upper.centreX + (lower.centreX - upper.centreX) * t, upper.turn + (lower.turn - upper.turn) * t};
      float nearCord = 0, farCord = 0;
      for (int cord = 0; cord < kCords; ++cord) {
        float c = Coverage(
            SegmentDistance(x, y, CordX(upper, cord), upper.y, CordX(lower, cord), lower.y, kCordWidth / 2), scale);
        float& side = CordDepth(here, cord) > 0 ? nearCord : farCord;
        side = std::max(side, c);
      }
      float ring = 0, knot = 0;
      for (int i = 1; i < kRings; ++i) {
        if (std::fabs(y - rings[i].y) > 3) continue;
        float left = 0, right = 0;
        RingSpan(rings[i], &left, &right);
        for (int cord = 0; cord < kCords; ++cord)
          if (CordDepth(rings[i], cord) > 0)
            knot =
                std::max(knot, Coverage(CircleDistance(x, y, CordX(rings[i], cord), rings[i].y, kKnotRadius), scale));
        // Between two knots the string sags a little.
        float sag = 0;
        for (int cord = 0; cord + 1 < kCords; ++cord) {
          float a = CordX(rings[i], cord), b = CordX(rings[i], cord + 1);
          if (a > b) std::swap(a, b);
          if (x >= a && x <= b && b > a) sag = std::max(sag, kSag * (1 - std::pow(2 * (x - a) / (b - a) - 1, 2.0f)));
        }
        float across = std::fabs(y - rings[i].y - sag + kSag / 2) - (kRingHeight - kSag) / 2;
        float along = std::max(left - x, x - right);
        ring = std::max(ring, Coverage(std::max(across, along), scale));
      }
      // The rim shades the top of the net.
      float shade = Light(x, here) * (0.8f + 0.2f * SmoothStep(kMeshTop, kMeshTop + 9, y));
      Rgb cordColour = Bytes(252, 250, 242) * shade;
      Rgb knotColour = Bytes(255, 255, 250) * std::min(1.0f, shade * 1.12f);
      Rgb farColour = Bytes(190, 190, 196) * shade * 0.7f;
      Rgb colour = cordColour * kShadowShare;
      colour = Mix(colour, farColour, farCord);
      colour = Mix(colour, cordColour, std::max(nearCord, ring));
      colour = Mix(colour, knotColour, knot);
      Paint(cell, col, row, colour, 1);
    }
}

Canvas MeshFrame(int frame, int scale) {
  Canvas cell = MakeCanvas(kMeshWidth, kMeshHeight, scale);
  DrawMesh(cell, frame);
  return cell;
}

void DrawCordTops(Canvas& net) {
  std::vector<Ring> rings = RingsOf(0);
  for (int cord = 0; cord < kCords / 2; ++cord) {
    float bottomX = CordX(rings[0], cord);
    float u = (bottomX - kRimCentreX) / kRimRadiusX;
    float topY = kRimCentreY - kRimRadiusY * std::sqrt(std::max(0.0f, 1 - u * u));
    float shade = Light(bottomX, rings[0]) * 0.8f;
    FillShape(
        net, int(bottomX) - 2, int(topY) - 1, int(bottomX) + 3, kMeshTop,
        [=](float x, float y) {
          return SegmentDistance(x, y, bottomX, topY, bottomX, kMeshTop + 1.0f, kCordWidth / 2);
        },
        [=](float, float) { return Bytes(252, 250, 242) * shade; });
  }
}

}  // namespace res
