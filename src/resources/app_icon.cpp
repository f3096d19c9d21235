#include "resources/app_icon.h"

#include <cmath>

#include "resources/ball_render.h"
#include "resources/canvas.h"

namespace res {
namespace {

const Rgb kLeather = Bytes(212, 94, 26);
const Rgb kSeam = Bytes(40, 20, 10);

// At 16 pixels: a ball lit from the upper left with a dark rim, and seams
// one pixel wide laid on pixel centres so that they stay crisp: one across,
// one down, and a curve bowing in on either side.
Canvas SmallBall(int size) {
  Canvas c = MakeCanvas(size, size, 1);
  const float centre = size / 2.0f, radius = size / 2.0f - 0.25f, line = centre - 0.5f;
  auto disc = [&](float x, float y) { return CircleDistance(x, y, centre, centre, radius); };
  auto leather = [&](float x, float y) {
    float light = std::hypot(x - centre * 0.6f, y - centre * 0.6f) / (2 * radius);
    return Mix(Bytes(246, 150, 66), kLeather * 0.8f, Clamp01(light * 1.3f));
  };
  FillShape(c, 0, 0, size, size, disc, leather);
  auto solid = [](Rgb colour) { return [colour](float, float) { return colour; }; };
  // A seam ends a pixel inside the rim, which is drawn over it.
  auto seam = [&](auto distance) {
    FillShape(
        c, 0, 0, size, size, [&](float x, float y) { return std::max(distance(x, y), disc(x, y) + 1); }, solid(kSeam));
  };
  seam([&](float, float y) { return std::fabs(y - line) - 0.5f; });
  seam([&](float x, float) { return std::fabs(x - line) - 0.5f; });
  const float bow = radius * 0.95f, reach = radius * 0.47f;
  seam([&](float x, float y) { return std::fabs(CircleDistance(x, y, line - reach - bow, line, bow)) - 0.55f; });
  seam([&](float x, float y) { return std::fabs(CircleDistance(x, y, line + reach + bow, line, bow)) - 0.55f; });
  FillShape(
      c, 0, 0, size, size, [&](float x, float y) { return std::fabs(disc(x, y) + 0.6f) - 0.6f; }, solid(kSeam * 1.4f),
      0.9f);
  return c;
}

}  // namespace

IconImage MakeAppIcon(int size) {
  // An icon is drawn in its own pixels, whatever the drawing scale.
  Canvas c = MakeCanvas(size, size, 1);
  if (size <= 16) {
    c = SmallBall(size);
  } else {
    // A margin of about 1/32 of the size, as icon themes leave one.
    const float radius = size / 2.0f - std::max(0.5f, size / 32.0f);
    PaintBall(c, size / 2.0f, size / 2.0f, radius, BallKind::Basketball, 0.4f);
  }
  IconImage icon{size, std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 4)};
  for (std::size_t i = 0; i < c.cover.size(); ++i) {
    const float cover = c.cover[i];
    // The canvas is premultiplied; the icon wants the colour itself.
    const Rgb colour = cover > 0 ? c.colour[i] * (1 / cover) : Rgb{};
    icon.rgba[i * 4 + 0] = std::uint8_t(ToByte(colour.r));
    icon.rgba[i * 4 + 1] = std::uint8_t(ToByte(colour.g));
    icon.rgba[i * 4 + 2] = std::uint8_t(ToByte(colour.b));
    icon.rgba[i * 4 + 3] = std::uint8_t(ToByte(cover));
  }
  return icon;
}

}  // namespace res
