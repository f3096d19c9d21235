// The high-score view's heading "High Scores" and its flashing light columns.
#include <algorithm>
#include <cmath>

#include "resources/lettering.h"
#include "resources/pictures.h"

namespace res {

plat::Bitmap* MakeHighScoreHeading() {
  Canvas c = MakeCanvas(330, 87);
  Lettering letters = LetterToFit("DejaVu Serif", 60, 20, 700, "High Scores", 6, 326);
  int x = (330 - letters.width) / 2, y = (87 - letters.height) / 2;
  Lettering glow = Widen(letters, 5);
  Lettering outline = Widen(letters, 2.2f);
  PaintLettering(
      c, glow, x, y, [](float, float) { return Bytes(170, 20, 30); }, 0.55f);
  PaintLettering(c, outline, x, y, [](float, float) { return Bytes(90, 6, 10); });
  float top = float(y + 6), bottom = float(y + letters.height - 6);
  PaintLettering(c, letters, x, y, [=](float, float py) {
    float t = Clamp01((py - top) / (bottom - top));
    // Gold: bright at the top, a hot band in the middle, deep at the foot.
    Rgb upper = Mix(Bytes(255, 250, 200), Bytes(255, 206, 60), t * 2);
    Rgb lower = Mix(Bytes(240, 160, 20), Bytes(170, 80, 10), (t - 0.5f) * 2);
    return t < 0.5f ? upper : lower;
  });
  return ToBitmap(c, Edges::Solid);
}

plat::Bitmap* MakeLights() {
  // Each column is two nested chevrons of bulbs pointing at the heading; a
  // chase runs along them towards the tip, one step per cell.
  Canvas c = MakeCanvas(640, 74);
  for (int cell = 0; cell < 8; ++cell) {
    bool rightColumn = cell >= 4;
    int step = cell % 4;
    for (int chevron = 0; chevron < 2; ++chevron)
      for (int i = 0; i < 7; ++i) {
        int fromTip = i < 3 ? 3 - i : i - 3;
        float bx = 10 + 24 * chevron + 12.0f * (3 - fromTip);
        float by = 8 + 9.7f * i;
        if (rightColumn) bx = 80 - bx;
        float cx = 80 * cell + bx;
        bool lit = (fromTip + 2 * chevron + step) % 4 == 0;
        if (lit) {
          FillShape(
              c, int(cx) - 12, int(by) - 12, int(cx) + 13, int(by) + 13,
              [=](float x, float y) { return CircleDistance(x, y, cx, by, 8.5f); },
              [=](float x, float y) {
                float d = std::hypot(x - cx, y - by) / 8.5f;
                return Bytes(255, 150, 40) * (0.9f * (1 - d) * (1 - d));
              });
        }
        FillShape(
            c, int(cx) - 6, int(by) - 6, int(cx) + 7, int(by) + 7,
            [=](float x, float y) { return CircleDistance(x, y, cx, by, 4.4f); },
            [=](float x, float y) {
              float d = std::hypot(x - cx + 1.2f, y - by + 1.2f) / 4.4f;
              Rgb core = lit ? Bytes(255, 255, 220) : Bytes(120, 84, 30);
              Rgb edge = lit ? Bytes(255, 200, 60) : Bytes(60, 38, 14);
              return Mix(core, edge, Clamp01(d));
            });
      }
  }
  return ToBitmap(c, Edges::Solid);
}

}  // namespace res
