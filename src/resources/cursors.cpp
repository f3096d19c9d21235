// The hand cursors, drawn from rounded shapes: black outline, white (and for
// the pointing hand, grey shaded) inside, see-through outside. The icon is a
// small basketball.
#include "resources/cursors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "resources/ball_render.h"
#include "resources/canvas.h"

namespace res {
namespace {

constexpr int kSize = 32;

struct Part {
  enum Kind { Capsule, Box } kind;
  float a, b, c, d, r;  // capsule: ends (a, b)-(c, d), radius r; box: corners, corner radius r
  float Distance(float x, float y) const {
    return kind == Capsule ? SegmentDistance(x, y, a, b, c, d, r) : BoxDistance(x, y, a, b, c, d, r);
  }
};

float HandDistance(const std::vector<Part>& parts, float x, float y) {
  float d = 1e9f;
  for (const Part& p : parts) d = std::min(d, p.Distance(x, y));
  return d;
}

// Outline where the hand's edge is, fill inside; shade darkens the fill
// towards the right-hand side when set.
plat::Bitmap* DrawHand(const std::vector<Part>& parts, bool shade) {
  plat::Bitmap* image = plat::MakeBitmap(kSize, kSize);
  // Sampled at every physical pixel; the outline keeps one game pixel's width.
  const int n = image->scale;
  const float toGame = 1.0f / float(n);
  for (int y = 0; y < image->PixelHeight(); ++y)
    for (int x = 0; x < image->PixelWidth(); ++x) {
      float d = HandDistance(parts, (x + 0.5f) * toGame, (y + 0.5f) * toGame);
      if (d > 0.35f * toGame) continue;
      plat::Colour colour{0, 0, 0};
      if (d < -1.0f) {
        colour = {255, 255, 255};
        if (shade && d > -2.1f && x / n > 14) colour = {190, 190, 200};
      }
      image->PixelAt(x, y) = plat::OpaquePixel(colour);
    }
  return image;
}

}  // namespace

CursorArt MakeOpenHandCursor() {
  // Four spread fingers, the thumb out to the left, the palm below.
  std::vector<Part> parts = {
      {Part::Box, 7.5f, 13, 26.5f, 28.5f, 5},        {Part::Capsule, 9.5f, 5.5f, 10.5f, 16, 2.5f},
      {Part::Capsule, 15.0f, 2.8f, 15.3f, 16, 2.5f}, {Part::Capsule, 20.4f, 4.0f, 20.2f, 16, 2.5f},
      {Part::Capsule, 25.4f, 8.5f, 24.4f, 17, 2.3f}, {Part::Capsule, 2.8f, 14.5f, 8.5f, 21.5f, 2.5f},
  };
  return {DrawHand(parts, false), 0, 0};
}

CursorArt MakePointingHandCursor() {
  // The index finger points up with its tip at the hot spot; the other
  // fingers are curled against the palm, the thumb rests on the left.
  std::vector<Part> parts = {
      {Part::Box, 8.5f, 14.5f, 27.5f, 30.5f, 5},  {Part::Capsule, 12.5f, 3.6f, 12.5f, 17, 2.7f},
      {Part::Box, 15.6f, 12.6f, 20.0f, 20, 2.1f}, {Part::Box, 19.6f, 13.6f, 24.0f, 21, 2.1f},
      {Part::Box, 23.6f, 15.0f, 27.8f, 22, 2.0f}, {Part::Capsule, 4.2f, 16.5f, 9.5f, 22.5f, 2.5f},
  };
  return {DrawHand(parts, true), 12, 1};
}

plat::Bitmap* MakeBallIcon() {
  // Window icons are handed over in their own pixels: always at scale 1.
  Canvas c = MakeCanvas(kSize, kSize, 1);
  PaintBall(c, 16, 16, 15.6f, BallKind::Basketball, 0.4f);
  plat::Bitmap* icon = ToBitmap(c, Edges::Cutout);
  for (plat::Pixel& p : icon->pixels)
    if (plat::RgbOf(p) == 0) p = plat::kSeeThrough;
  return icon;
}

}  // namespace res
