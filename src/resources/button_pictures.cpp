// The menu buttons: the round row button (a red ball) and its pressed look,
// the rectangular buttons of the panels and of the high-score view, and the
// high-score view's category ovals.
#include <cmath>

#include "resources/panel_style.h"
#include "resources/pictures.h"

namespace res {
namespace {

// A rounded button face at x0 with a vertical gradient, a gloss band on its
// upper half and a dark outline.
void PaintFace(Canvas& c, float x0, Rgb top, Rgb bottom, Rgb outline, float gloss) {
  float left = x0 + 1.5f, right = x0 + 83.5f, up = 1.5f, down = 28.5f;
  FillShape(
      c, int(x0), 0, int(x0) + 85, 30, [=](float x, float y) { return BoxDistance(x, y, left, up, right, down, 8); },
      [=](float, float) { return outline; });
  FillShape(
      c, int(x0), 0, int(x0) + 85, 30,
      [=](float x, float y) { return BoxDistance(x, y, left + 1.2f, up + 1.2f, right - 1.2f, down - 1.2f, 7); },
      [=](float, float y) { return Mix(top, bottom, (y - up) / (down - up)); });
  FillShape(
      c, int(x0), 0, int(x0) + 85, 16,
      [=](float x, float y) { return BoxDistance(x, y, left + 4, up + 2.2f, right - 4, 14, 5); },
      [=](float, float) { return Bytes(255, 255, 255); }, gloss);
}

}  // namespace

plat::Bitmap* MakeRoundButton(bool pressed) {
  Canvas c = MakeCanvas(35, 35);
  Flood(c, kPanelCream);
  // A soft ring of shadow under the ball, then the ball.
  FillShape(
      c, 0, 0, 35, 35, [](float x, float y) { return CircleDistance(x, y, 18.2f, 18.8f, 16.2f); },
      [](float, float) { return Bytes(200, 190, 180); }, 0.6f);
  float shift = pressed ? 0.8f : 0;
  PaintGlossyDisc(c, 17.3f + shift, 17.3f + shift, 15.6f, pressed ? Bytes(170, 30, 34) : Bytes(224, 40, 44), pressed);
  return ToBitmap(c, Edges::Solid);
}

plat::Bitmap* MakePanelButton() {
  Canvas c = MakeCanvas(170, 30);
  Flood(c, kPanelCream);
  PaintFace(c, 0, Bytes(196, 44, 40), Bytes(112, 12, 14), Bytes(70, 6, 8), 0.35f);
  PaintFace(c, 85, Bytes(236, 190, 184), Bytes(214, 150, 146), Bytes(120, 60, 60), 0.15f);
  return ToBitmap(c, Edges::Solid);
}

plat::Bitmap* MakeHighScoreButton() {
  Canvas c = MakeCanvas(170, 30);
  Flood(c, Rgb{});
  PaintFace(c, 0, Bytes(50, 80, 200), Bytes(14, 24, 96), Bytes(130, 160, 255), 0.3f);
  PaintFace(c, 85, Bytes(176, 190, 236), Bytes(140, 156, 214), Bytes(90, 110, 190), 0.15f);
  return ToBitmap(c, Edges::Solid);
}

plat::Bitmap* MakeCategoryOvals() {
  Canvas c = MakeCanvas(200, 70);
  Flood(c, Rgb{});
  for (int lit = 0; lit < 2; ++lit) {
    float cx = 50 + 100 * lit, cy = 35;
    if (lit) {
      // A glow round the chosen category.
      FillShape(
          c, 100, 0, 200, 70, [=](float x, float y) { return EllipseDistance(x, y, cx, cy, 49, 34); },
          [](float, float) { return Bytes(40, 150, 255); }, 0.45f);
    }
    FillShape(
        c, 100 * lit, 0, 100 * lit + 100, 70, [=](float x, float y) { return EllipseDistance(x, y, cx, cy, 46, 31); },
        [=](float, float) { return lit ? Bytes(120, 220, 255) : Bytes(90, 92, 100); });
    FillShape(
        c, 100 * lit, 0, 100 * lit + 100, 70,
        [=](float x, float y) { return EllipseDistance(x, y, cx, cy, 43.5f, 28.5f); },
        [=](float, float y) {
          float t = (y - 6) / 58;
          return lit ? Mix(Bytes(30, 70, 170), Bytes(8, 18, 70), t)
                     : Mix(Bytes(236, 238, 244), Bytes(168, 172, 184), t);
        });
    FillShape(
        c, 100 * lit, 0, 100 * lit + 100, 36, [=](float x, float y) { return EllipseDistance(x, y, cx, 21, 34, 11); },
        [](float, float) { return Bytes(255, 255, 255); }, lit ? 0.22f : 0.45f);
  }
  return ToBitmap(c, Edges::Solid);
}

}  // namespace res
