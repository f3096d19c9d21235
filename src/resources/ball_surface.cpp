// The nine ball surfaces, each a function of the point on the unit sphere.
#include "resources/ball_surface.h"

#include <algorithm>
#include <cmath>

#include "resources/noise.h"

namespace res {
namespace {

constexpr float kPi = 3.14159265f;

// Coverage of a line of half-width w at distance d, softened over soft.
float Line(float d, float w, float soft = 0.012f) { return 1 - SmoothStep(w - soft, w + soft, std::fabs(d)); }

SurfacePoint Basketball(Vec3 p) {
  Rgb leather = Bytes(212, 94, 26);
  // Pebbled grain: fine bumps that catch a little light.
  float grain = Noise3(p * 38.0f) * 0.5f + Noise3(p * 71.0f) * 0.5f;
  leather = leather * (0.93f + 0.09f * grain);
  // Two great circles and the two curved seams that bow in towards the poles.
  float seam = std::max({Line(p.x, 0.03f), Line(p.y, 0.03f), Line(std::fabs(p.x) - 0.60f + 0.34f * p.y * p.y, 0.03f)});
  return {Mix(leather, Bytes(28, 16, 10), seam), 0.22f * (1 - seam), 14};
}

// The icosahedron's corners are the centres of the black pentagons; its
// face centres those of the white hexagons.
struct Polyhedron {
  Vec3 corners[12];
  Vec3 faces[20];
};

const Polyhedron& TruncatedIcosahedron() {
  static const Polyhedron shape = [] {
    Polyhedron s;
    const float f = 1.6180340f, g = 1 / f;
    int n = 0;
    for (int a : {-1, 1})
      for (int b : {-1, 1}) {
        s.corners[n++] = Normalize({0, float(a), b * f});
        s.corners[n++] = Normalize({float(a), b * f, 0});
        s.corners[n++] = Normalize({b * f, 0, float(a)});
      }
    n = 0;
    for (int a : {-1, 1})
      for (int b : {-1, 1}) {
        for (int c : {-1, 1}) s.faces[n++] = Normalize({float(a), float(b), float(c)});
        s.faces[n++] = Normalize({a * g, 0, b * f});
        s.faces[n++] = Normalize({0, a * f, b * g});
        s.faces[n++] = Normalize({a * f, b * g, 0});
      }
    return s;
  }();
  return shape;
}

SurfacePoint Soccer(Vec3 p) {
  const Polyhedron& shape = TruncatedIcosahedron();
  Vec3 corner = shape.corners[0];
  for (const Vec3& c : shape.corners)
    if (Dot(p, c) > Dot(p, corner)) corner = c;
  // A pentagon's edges are great circles facing its neighbouring face
  // centres: p is inside while dot(p, face) < t dot(p, corner) for all of them.
  const float t = 0.9742f;
  float pentagonEdge = 1;  // distance to the nearest pentagon edge, signed
  float first = -2, second = -2;
  Vec3 f1{}, f2{};
  for (const Vec3& face : shape.faces) {
    float d = Dot(p, face);
    if (d > first) {
      second = first;
      f2 = f1;
      first = d;
      f1 = face;
    } else if (d > second) {
      second = d;
      f2 = face;
    }
    if (Dot(face, corner) > 0.7f)
      pentagonEdge = std::min(pentagonEdge, (t * Dot(p, corner) - d) / Length(face - corner * t));
  }
  float hexSeam = (first - second) / Length(f1 - f2);
  float inPentagon = SmoothStep(-0.012f, 0.012f, pentagonEdge);
  Rgb white = Bytes(238, 238, 232), black = Bytes(26, 26, 32);
  Rgb colour = Mix(white, black, inPentagon);
  float seam = std::max(Line(pentagonEdge, 0.012f, 0.01f), pentagonEdge < 0 ? Line(hexSeam, 0.010f, 0.01f) : 0.0f);
  colour = Mix(colour, Bytes(110, 110, 118), seam * 0.8f);
  return {colour, 0.45f, 30};
}

SurfacePoint Marble(Vec3 p) {
  // Deep glass with twisted coloured ribbons inside.
  float angle = std::atan2(p.y, p.x);
  float twist = 3 * angle + 4.2f * p.z + 1.2f * Fractal3(p * 2.0f, 2);
  float ribbon = std::sin(twist);
  Rgb glass = Mix(Bytes(10, 48, 92), Bytes(40, 130, 170), 0.5f + 0.5f * p.z);
  Rgb colour = glass;
  float band = SmoothStep(0.55f, 0.8f, ribbon);
  int which = int(std::floor((twist + kPi / 2) / (2 * kPi) * 3 + 30)) % 3;
  Rgb ribbonColours[3] = {Bytes(235, 70, 40), Bytes(250, 215, 60), Bytes(245, 245, 245)};
  colour = Mix(colour, ribbonColours[which], band);
  // A thin milky core along the swirl.
  colour = Mix(colour, Bytes(200, 230, 240), 0.25f * SmoothStep(0.9f, 1.0f, -ribbon));
  return {colour, 0.95f, 70};
}

SurfacePoint Beach(Vec3 p) {
  // Six gores from pole to pole with white caps; the pole is the z axis.
  float angle = std::atan2(p.y, p.x) + kPi;
  float gore = angle / (2 * kPi) * 6;
  int index = int(gore) % 6;
  Rgb gores[6] = {Bytes(226, 38, 40),   Bytes(246, 244, 236), Bytes(30, 90, 212),
                  Bytes(246, 244, 236), Bytes(252, 196, 24),  Bytes(246, 244, 236)};
  Rgb colour = gores[index];
  float edge = std::min(gore - std::floor(gore), std::ceil(gore) - gore) * (2 * kPi / 6) * std::sqrt(1 - p.z * p.z);
  colour = Mix(colour, colour * 0.78f, Line(edge, 0.008f, 0.008f));
  float cap = SmoothStep(0.90f, 0.915f, std::fabs(p.z));
  colour = Mix(colour, Bytes(250, 250, 250), cap);
  colour = Mix(colour, Bytes(170, 170, 170), Line(std::fabs(p.z) - 0.905f, 0.006f, 0.006f));
  return {colour, 0.7f, 45};
}

// The two-lobed seam of baseballs and tennis balls: z = k (x^2 - y^2) on the
// sphere splits it into two equal halves. Returns the signed distance.
float SeamDistance(Vec3 p, float k) {
  float g = p.z - k * (p.x * p.x - p.y * p.y);
  Vec3 gradient{-2 * k * p.x, 2 * k * p.y, 1};
  gradient = gradient - p * Dot(gradient, p);  // along the surface
  return g / std::max(Length(gradient), 0.2f);
}

SurfacePoint Baseball(Vec3 p) {
  float d = SeamDistance(p, 1.6f);
  Rgb hide = Bytes(240, 236, 224) * (0.96f + 0.04f * Noise3(p * 20.0f));
  Rgb colour = Mix(hide, Bytes(180, 170, 160), Line(d, 0.010f, 0.008f));
  // Red stitches leaning away from the seam on both sides, like a V.
  float side = std::fabs(d);
  float along = std::atan2(p.y, p.x) / (2 * kPi) * 56 + (side - 0.03f) * 10;
  float stitch = Line(along - std::round(along), 0.17f, 0.08f);
  float inBand = SmoothStep(0.018f, 0.026f, side) * (1 - SmoothStep(0.068f, 0.078f, side));
  colour = Mix(colour, Bytes(200, 28, 32), stitch * inBand);
  return {colour, 0.18f, 12};
}

SurfacePoint Tennis(Vec3 p) {
  float d = SeamDistance(p, 1.6f);
  float fuzz = Noise3(p * 30.0f) * 0.6f + Noise3(p * 80.0f) * 0.4f;
  Rgb felt = Bytes(206, 224, 52) * (0.92f + 0.1f * fuzz);
  Rgb colour = Mix(felt, Bytes(246, 248, 236), Line(d, 0.034f, 0.014f));
  return {colour, 0.06f, 6};
}

SurfacePoint Eye(Vec3 p) {
  float angle = std::acos(std::clamp(p.z, -1.0f, 1.0f));  // from the pupil's centre
  const float pupil = 0.19f, iris = 0.43f;
  Rgb sclera = Mix(Bytes(248, 244, 238), Bytes(236, 196, 190), SmoothStep(0.9f, 2.4f, angle));
  // Veins creep in from the back.
  float vein =
      angle > 0.7f ? Line(Fractal3(p * 2.6f + Vec3{4, 1, 7}, 3), 0.03f, 0.02f) * SmoothStep(0.7f, 1.6f, angle) : 0;
  Rgb colour = Mix(sclera, Bytes(196, 36, 40), vein * 0.85f);
  if (angle > iris + 0.02f) return {colour, 0.85f, 60};
  // Iris: radial fibres, a dark outer ring, lighter near the pupil.
  float around = std::atan2(p.y, p.x);
  float fibres = Noise3({std::cos(around) * 9, std::sin(around) * 9, angle * 14});
  Rgb irisColour = Mix(Bytes(30, 110, 150), Bytes(80, 170, 120), SmoothStep(iris, pupil, angle));
  irisColour = irisColour * (0.8f + 0.3f * fibres);
  irisColour = Mix(irisColour, Bytes(16, 40, 60), SmoothStep(iris - 0.08f, iris, angle));
  colour = Mix(colour, irisColour, 1 - SmoothStep(iris - 0.012f, iris + 0.012f, angle));
  colour = Mix(colour, Bytes(8, 8, 10), 1 - SmoothStep(pupil - 0.012f, pupil + 0.012f, angle));
  return {colour, 0.85f, 60};
}

SurfacePoint Earth(Vec3 p) {
  // The pole is the ball's -y axis: north is up at cell 0.
  float latitude = std::asin(std::clamp(-p.y, -1.0f, 1.0f)) * 180 / kPi;
  float longitude = std::atan2(p.x, p.z) * 180 / kPi;
  float coast = Fractal3(p * 9.0f, 3) * 0.22f;
  float land = SmoothStep(0.47f, 0.53f, LandAt(latitude, longitude) + coast);
  float depth = 0.5f + 0.5f * Noise3(p * 3.0f);
  Rgb sea = Mix(Bytes(18, 52, 140), Bytes(30, 96, 180), depth);
  float dry = SmoothStep(0.1f, 0.5f,
                         Noise3(p * 4.0f + Vec3{3, 3, 3}) * 0.6f + 0.35f - std::fabs(std::fabs(latitude) - 24) / 30);
  Rgb ground = Mix(Bytes(52, 128, 50), Bytes(186, 156, 96), Clamp01(dry));
  ground = ground * (0.85f + 0.2f * Noise3(p * 16.0f));
  Rgb colour = Mix(sea, ground, land);
  float ice = SmoothStep(62, 70, std::fabs(latitude) + 6 * Noise3(p * 9.0f));
  colour = Mix(colour, Bytes(240, 244, 250), ice);
  // Thin streaks of cloud, stretched along the lines of latitude.
  Vec3 q{p.x * 3.0f, p.y * 9.0f, p.z * 3.0f};
  float cloud = SmoothStep(0.22f, 0.5f, Fractal3(q + Vec3{9, 2, 5}, 3));
  colour = Mix(colour, Bytes(250, 250, 252), cloud * 0.6f);
  return {colour, 0.5f * (1 - land) * (1 - cloud), 25};
}

SurfacePoint Happy(Vec3 p) {
  Rgb yellow = Bytes(252, 206, 28);
  float ink = 0;
  if (p.z > 0) {
    // Eyes: two upright ovals; the smile: an arc under them.
    for (float side : {-1.0f, 1.0f}) {
      float ex = (p.x - side * 0.27f) / 0.095f, ey = (p.y + 0.24f) / 0.16f;
      float r = std::sqrt(ex * ex + ey * ey);
      ink = std::max(ink, 1 - SmoothStep(0.88f, 1.08f, r));
    }
    float mx = p.x, my = p.y + 0.06f;
    float ring = std::fabs(std::sqrt(mx * mx + my * my) - 0.5f);
    float arc = std::atan2(my, mx);  // below the centre: 0 .. pi
    float ends = SmoothStep(0.45f, 0.6f, arc) * (1 - SmoothStep(kPi - 0.6f, kPi - 0.45f, arc));
    float smile = Line(ring, 0.05f, 0.015f) * ends;
    // Rounded ends of the smile.
    for (float a : {0.52f, kPi - 0.52f}) {
      float cx = 0.5f * std::cos(a), cy = 0.5f * std::sin(a);
      smile = std::max(smile, 1 - SmoothStep(0.035f, 0.065f, std::hypot(mx - cx, my - cy)));
    }
    ink = std::max(ink, smile);
  }
  Rgb colour = Mix(yellow, Bytes(54, 30, 8), ink);
  return {colour, 0.5f, 30};
}

}  // namespace

SurfacePoint BallSurface(BallKind kind, Vec3 p) {
  switch (kind) {
    case BallKind::Basketball: return Basketball(p);
    case BallKind::Soccer: return Soccer(p);
    case BallKind::Marble: return Marble(p);
    case BallKind::Beach: return Beach(p);
    case BallKind::Baseball: return Baseball(p);
    case BallKind::Tennis: return Tennis(p);
    case BallKind::Eye: return Eye(p);
    case BallKind::Earth: return Earth(p);
    case BallKind::Happy: return Happy(p);
  }
  return Basketball(p);
}

BallPose PoseOf(BallKind kind) {
  switch (kind) {
    case BallKind::Basketball: return {-0.30f, 0.25f, {0, 0, 1}};
    case BallKind::Soccer: return {-0.35f, 0.30f, Normalize({0.3f, 0.4f, 1})};
    case BallKind::Marble: return {-0.5f, 0.4f, Normalize({0.2f, 0.5f, 1})};
    case BallKind::Beach: return {-0.95f, 0.35f, {0, 0, 1}};
    case BallKind::Baseball: return {-0.4f, 0.5f, Normalize({0.35f, 0.25f, 1})};
    case BallKind::Tennis: return {-0.4f, 0.9f, Normalize({0.35f, 0.25f, 1})};
    case BallKind::Eye: return {-0.25f, 0.0f, Normalize({0.55f, 0.0f, 1})};
    case BallKind::Earth: return {-0.35f, 0.40f, {0, -1, 0}};
    case BallKind::Happy: return {-0.2f, 0.0f, {0, 0, 1}};
  }
  return {};
}

}  // namespace res
