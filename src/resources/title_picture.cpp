// "TITLE": the game's name on a cream plate in the panels' style, a big
// basketball overlapping its left end. The ball is where the player clicks
// to start; the version text is written over the plate's top by the title
// screen. Black is "nothing"; the mask is made from this picture.
#include <cmath>
#include <future>
#include <system_error>

#include "resources/ball_render.h"
#include "resources/lettering.h"
#include "resources/panel_style.h"
#include "resources/pictures.h"

namespace res {

plat::Bitmap* MakeTitle() {
  Canvas c = MakeCanvas(546, 181);
  // The ball costs as much as all the rest together and the title is the
  // first thing the player waits for: it is worked out on a second thread
  // meanwhile, and made here if no thread can be had.
  auto shadeBall = [scale = c.scale] { return ShadeBall(scale, 148, 114.5f, 60, BallKind::Basketball, 0.5f); };
  std::future<BallShades> ball;
  try {
    ball = std::async(std::launch::async, shadeBall);
  } catch (const std::system_error&) {
  }
  const float plateLeft = 186, plateTop = 24, plateRight = 543, plateBottom = 160;
  // Plate: red rims darkening outwards, then the cream face.
  const Rgb rims[3] = {Bytes(120, 24, 24), Bytes(200, 24, 24), Bytes(240, 60, 40)};
  for (int i = 0; i < 3; ++i)
    FillShape(
        c, 180, 18, 546, 166,
        [=](float x, float y) {
          return BoxDistance(x, y, plateLeft + i * 1.6f, plateTop + i * 1.6f, plateRight - i * 1.6f,
                             plateBottom - i * 1.6f, 14 - i * 1.6f);
        },
        [=](float, float) { return rims[i]; });
  FillShape(
      c, 180, 18, 546, 166,
      [=](float x, float y) {
        return BoxDistance(x, y, plateLeft + 5, plateTop + 5, plateRight - 5, plateBottom - 5, 9);
      },
      [=](float, float y) {
        return Mix(kPanelCream, Bytes(246, 236, 214), (y - plateTop) / (plateBottom - plateTop));
      });
  // Speed streaks trailing the ball.
  for (int i = 0; i < 3; ++i) {
    float y = 84 + i * 22.0f, x0 = 18 + i * 12.0f;
    StrokeLine(c, x0, y, x0 + 56, y - 6, 4.0f - i * 0.7f, Bytes(250, 140, 40), 0.95f);
  }
  // The name: fat letters filled with a sunset gradient, outlined and shadowed.
  Lettering name = LetterToFit("DejaVu Sans", 78, 30, 700, "Dunkadoo", 4, 320);
  int nx = 216 + (320 - name.width) / 2, ny = 52;
  Lettering outline = Widen(name, 3.0f);
  PaintLettering(
      c, outline, nx + 4, ny + 4, [](float, float) { return Bytes(150, 120, 100); }, 0.45f);
  PaintLettering(c, outline, nx, ny, [](float, float) { return Bytes(70, 18, 6); });
  float top = float(ny + 14), bottom = float(ny + name.height - 18);
  PaintLettering(c, name, nx, ny, [=](float, float y) {
    float t = Clamp01((y - top) / (bottom - top));
    Rgb colour = t < 0.45f ? Mix(Bytes(255, 222, 90), Bytes(255, 150, 30), t / 0.45f)
                           : Mix(Bytes(250, 120, 20), Bytes(190, 40, 14), (t - 0.45f) / 0.55f);
    return colour;
  });
  Lettering hint = Letter("Liberation Sans", 15, 700, "click the ball to play", 0);
  PaintLettering(c, hint, 538 - 14 - hint.width, 136, [](float, float) { return Bytes(150, 30, 30); });
  // The ball, with a dark rim line so it stands out on any desktop.
  FillShape(
      c, 80, 48, 218, 182, [](float x, float y) { return CircleDistance(x, y, 148, 114.5f, 61.5f); },
      [](float, float) { return Bytes(50, 20, 8); });
  PaintShades(c, ball.valid() ? ball.get() : shadeBall());
  return ToBitmap(c, Edges::Cutout);
}

}  // namespace res
