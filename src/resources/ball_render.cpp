// Ray casting: each sample point of the disc is lifted onto the sphere,
// turned back into the ball's own coordinates to read its surface, and lit
// by a light from the upper left.
#include "resources/ball_render.h"

#include <algorithm>
#include <cmath>

namespace res {
namespace {

// Samples per physical pixel and axis: three at scale 1, two where the
// pixels are finer (still four or more per game pixel and axis).
int SamplesAt(int scale) { return scale == 1 ? 3 : 2; }
const Vec3 kLight = Normalize({-0.45f, -0.6f, 0.66f});
const Vec3 kHalfway = Normalize(kLight + Vec3{0, 0, 1});

// Where a point seen on the screen lies on the ball's own surface: the
// columns of the rotation that undoes the spin and then the pose.
struct Turn {
  BallKind kind;
  Vec3 column[3];
};

Vec3 PoseToScreen(const BallPose& pose, Vec3 v) {
  return Rotate(Rotate(v, {1, 0, 0}, pose.tiltX), {0, 0, 1}, pose.turnZ);
}

Turn MakeTurn(BallKind kind, float angle) {
  BallPose pose = PoseOf(kind);
  Vec3 spinAxis = Normalize(PoseToScreen(pose, pose.spinAxis));
  Turn turn{kind, {}};
  const Vec3 units[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    Vec3 turned = Rotate(units[i], spinAxis, -angle);
    turn.column[i] = Rotate(Rotate(turned, {0, 0, 1}, -pose.turnZ), {1, 0, 0}, -pose.tiltX);
  }
  return turn;
}

// The lit colour seen at the unit-disc point (u, v), y down; points just
// outside the disc take the colour of the rim.
Rgb ShadeAt(const Turn& turn, float u, float v) {
  float r2 = u * u + v * v;
  if (r2 > 0.998f) {
    float k = std::sqrt(0.998f / r2);
    u *= k;
    v *= k;
    r2 = 0.998f;
  }
  Vec3 normal{u, v, std::sqrt(1 - r2)};
  Vec3 own = turn.column[0] * normal.x + turn.column[1] * normal.y + turn.column[2] * normal.z;
  SurfacePoint surface = BallSurface(turn.kind, own);
  float diffuse = std::max(0.0f, Dot(normal, kLight));
  float light = 0.30f + 0.78f * diffuse;
  // A touch of darkening at the rim rounds the ball off.
  light *= 0.78f + 0.22f * std::sqrt(normal.z);
  Rgb colour = surface.albedo * light;
  // Light bounced up from the floor softens the shadow side.
  colour = colour + surface.albedo * (0.10f * std::max(0.0f, normal.y));
  float highlight = std::pow(std::max(0.0f, Dot(normal, kHalfway)), surface.sharpness) * surface.shine;
  colour = colour + Rgb{1, 1, 1} * highlight;
  if (turn.kind == BallKind::Earth) {
    float halo = std::pow(1 - normal.z, 2.5f);
    colour = Mix(colour, Bytes(120, 170, 255), 0.55f * halo);
  }
  return colour;
}

// Mean colour of the samples of the pixel square at (x0, y0) with side cell
// (all in units of the ball's radius), and how many samples hit the ball.
Rgb SamplePixel(const Turn& turn, float x0, float y0, float cell, int samples, bool clampToRim, float* hits) {
  Rgb sum{};
  int inside = 0, taken = 0;
  for (int sy = 0; sy < samples; ++sy)
    for (int sx = 0; sx < samples; ++sx) {
      float u = x0 + (sx + 0.5f) * cell / samples, v = y0 + (sy + 0.5f) * cell / samples;
      bool hit = u * u + v * v <= 1;
      inside += hit;
      if (!hit && !clampToRim) continue;
      sum = sum + ShadeAt(turn, u, v);
      ++taken;
    }
  *hits = float(inside) / (samples * samples);
  return taken ? sum * (1.0f / taken) : Rgb{};
}

}  // namespace

void PaintBall(Canvas& canvas, float cx, float cy, float radius, BallKind kind, float angle) {
  PaintShades(canvas, ShadeBall(canvas.scale, cx, cy, radius, kind, angle));
}

BallShades ShadeBall(int scale, float cx, float cy, float radius, BallKind kind, float angle) {
  Turn turn = MakeTurn(kind, angle);
  // Cast at every physical pixel: the same ball in the canvas's own pixels.
  const float n = float(scale);
  const int samples = SamplesAt(scale);
  cx *= n, cy *= n, radius *= n;
  BallShades ball;
  ball.x0 = int(std::floor(cx - radius)), ball.x1 = int(std::ceil(cx + radius));
  ball.y0 = int(std::floor(cy - radius)), ball.y1 = int(std::ceil(cy + radius));
  const std::size_t size = std::size_t(ball.x1 - ball.x0) * std::size_t(ball.y1 - ball.y0);
  ball.colour.resize(size);
  ball.hits.resize(size);
  std::size_t i = 0;
  for (int y = ball.y0; y < ball.y1; ++y)
    for (int x = ball.x0; x < ball.x1; ++x, ++i)
      ball.colour[i] = SamplePixel(turn, (x - cx) / radius, (y - cy) / radius, 1 / radius, samples, false, &ball.hits[i]);
  return ball;
}

void PaintShades(Canvas& canvas, const BallShades& ball) {
  std::size_t i = 0;
  for (int y = ball.y0; y < ball.y1; ++y)
    for (int x = ball.x0; x < ball.x1; ++x, ++i)
      if (ball.hits[i] > 0) Paint(canvas, x, y, ball.colour[i], ball.hits[i]);
}

bool InBallDisc(int x, int y, int size) {
  float r = size / 2.0f, dx = x + 0.5f - r, dy = y + 0.5f - r;
  return dx * dx + dy * dy <= r * r;
}

plat::Bitmap* MakeBallStrip(BallKind kind, int size) {
  plat::Bitmap* strip = plat::MakeBitmap(13 * size, size);
  for (int cell = 0; cell < 13; ++cell) DrawBallStripRows(strip, kind, cell, 0, strip->PixelHeight());
  return strip;
}

void DrawBallStripRows(plat::Bitmap* strip, BallKind kind, int cell, int top, int bottom) {
  const int samples = SamplesAt(strip->scale);
  const int size = strip->PixelHeight();  // cells of physical pixels
  float radius = size / 2.0f;
  Turn turn = MakeTurn(kind, cell * 3.14159265f / 6);
  for (int y = std::max(top, 0); y < std::min(bottom, size); ++y)
    for (int x = 0; x < size; ++x) {
      plat::Colour colour{};
      if (InBallDisc(x, y, size)) {
        if (cell == 12) {
          colour = {255, 255, 255};
        } else {
          float hits = 0;
          Rgb shade = SamplePixel(turn, (x - radius) / radius, (y - radius) / radius, 1 / radius, samples, true, &hits);
          colour = ToColour(shade);
          // Inside the disc nothing may be black: black is "no ball" to the mask.
          colour.r = std::max(colour.r, 6);
          colour.g = std::max(colour.g, 6);
          colour.b = std::max(colour.b, 6);
        }
      }
      strip->PixelAt(cell * size + x, y) = plat::OpaquePixel(colour);
    }
}

}  // namespace res
