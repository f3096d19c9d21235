// The small controls of the menu panels: slider track and knob, the option
// lamps, the hide-key icon and the ball selection's arrows.
#include <algorithm>
#include <cmath>

#include "resources/ball_render.h"
#include "resources/panel_style.h"
#include "resources/pictures.h"

namespace res {

plat::Bitmap* MakeSliderTrack() {
  Canvas c = MakeCanvas(120, 22);
  Flood(c, kPanelCream);
  // Tick marks under the groove.
  for (int i = 0; i <= 10; ++i) {
    float x = 11 + i * 9.8f;
    float length = i % 5 == 0 ? 5.5f : 3.5f;
    StrokeLine(c, x, 15.5f, x, 15.5f + length, 1.0f, Bytes(170, 130, 120));
  }
  // The groove: a dark inset channel with a light lower lip.
  FillShape(
      c, 0, 0, 120, 22, [](float x, float y) { return BoxDistance(x, y, 7, 8, 113, 14.5f, 3.2f); },
      [](float, float) { return Bytes(250, 232, 226); });
  FillShape(
      c, 0, 0, 120, 22, [](float x, float y) { return BoxDistance(x, y, 7, 7.5f, 113, 13.5f, 3); },
      [](float, float y) { return Mix(Bytes(90, 20, 20), Bytes(160, 60, 56), (y - 7.5f) / 6); });
  return ToBitmap(c, Edges::Solid);
}

plat::Bitmap* MakeSliderKnob() {
  Canvas c = MakeCanvas(20, 20);
  PaintBall(c, 10, 10, 9.6f, BallKind::Basketball, 0.35f);
  return ToBitmap(c, Edges::Cutout);
}

plat::Bitmap* MakeLamps() {
  Canvas c = MakeCanvas(27, 13);
  Flood(c, kPanelCream);
  for (int on = 1; on >= 0; --on) {
    float cx = on ? 6.5f : 19.5f;
    FillShape(
        c, int(cx) - 7, 0, int(cx) + 8, 13, [=](float x, float y) { return CircleDistance(x, y, cx, 6.5f, 6.2f); },
        [](float, float) { return Bytes(70, 74, 70); });
    PaintGlossyDisc(c, cx, 6.5f, 5.0f, on ? Bytes(60, 230, 70) : Bytes(40, 60, 42), !on);
  }
  return ToBitmap(c, Edges::Solid);
}

plat::Bitmap* MakeKeyIcon() {
  Canvas c = MakeCanvas(20, 18);
  Flood(c, kPanelCream);
  // A keyboard key: dark sides, a light top face that takes the letter.
  FillShape(
      c, 0, 0, 20, 18, [](float x, float y) { return BoxDistance(x, y, 0.5f, 0.5f, 19.5f, 17.5f, 3); },
      [](float, float) { return Bytes(96, 98, 108); });
  FillShape(
      c, 0, 0, 20, 18, [](float x, float y) { return BoxDistance(x, y, 1.5f, 1.5f, 18.5f, 16.5f, 2.5f); },
      [](float, float y) { return Mix(Bytes(200, 202, 210), Bytes(150, 152, 162), y / 18); });
  FillShape(
      c, 0, 0, 20, 18, [](float x, float y) { return BoxDistance(x, y, 3, 2, 17, 13.5f, 2); },
      [](float, float y) { return Mix(Bytes(252, 252, 255), Bytes(222, 224, 232), y / 14); });
  return ToBitmap(c, Edges::Solid);
}

plat::Bitmap* MakeArrows() {
  Canvas c = MakeCanvas(100, 27);
  Flood(c, kPanelCream);
  for (int right = 0; right < 2; ++right) {
    // The right arrow at x 50..100; the left one is its mirror image.
    auto toArrow = [right](float x) { return right ? x - 50 : 50 - x; };
    auto distance = [toArrow](float x, float y) {
      float ax = toArrow(x);
      float shaft = BoxDistance(ax, y, 7, 9, 28, 18, 2);
      // The head: a triangle from (26, 2) to (44, 13.5) to (26, 25).
      float len = std::hypot(11.5f, 18.0f);
      float slantTop = ((ax - 26) * 11.5f + (y - 2) * -18) / len;
      float slantBottom = ((ax - 26) * 11.5f + (y - 25) * 18) / len;
      float head = std::max({26 - ax, slantTop, slantBottom});
      return std::min(shaft, head);
    };
    int x0 = right ? 50 : 0;
    FillShape(
        c, x0, 0, x0 + 50, 27, [&](float x, float y) { return distance(x - 0.8f, y - 1.0f); },
        [](float, float) { return Bytes(200, 180, 170); }, 0.7f);
    FillShape(c, x0, 0, x0 + 50, 27, distance, [](float, float) { return Bytes(90, 10, 12); });
    FillShape(
        c, x0, 0, x0 + 50, 27, [&](float x, float y) { return distance(x, y) + 1.3f; },
        [](float, float y) { return Mix(Bytes(244, 80, 70), Bytes(170, 20, 24), y / 27); });
    FillShape(
        c, x0, 0, x0 + 50, 13, [&](float x, float y) { return std::max(distance(x, y) + 3, y - 12.5f); },
        [](float, float) { return Bytes(255, 255, 255); }, 0.3f);
  }
  return ToBitmap(c, Edges::Solid);
}

}  // namespace res
