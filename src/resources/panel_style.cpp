// Glossy discs and panel borders.
#include "resources/panel_style.h"

#include <algorithm>
#include <cmath>

namespace res {

// Shades a disc as if it were a ball, and rings a canvas with a border worked out from each
// physical pixel's game pixel.
void PaintGlossyDisc(Canvas& canvas, float cx, float cy, float radius, Rgb base, bool pressed) {
  int x0 = int(cx - radius - 2), x1 = int(cx + radius + 2), y0 = int(cy - radius - 2), y1 = int(cy + radius + 2);
  FillShape(
      canvas, x0, y0, x1, y1, [&](float x, float y) { return CircleDistance(x, y, cx, cy, radius); },
      [&](float x, float y) {
        float u = (x - cx) / radius, v = (y - cy) / radius;
        // Height of a unit sphere above this point, making (u, v, z) the normal that the light is
        // measured against; the clamp keeps the root real for points beyond the rim.
        float z = std::sqrt(std::max(0.0f, 1 - u * u - v * v));
        float light = 0.35f + 0.75f * std::max(0.0f, -0.45f * u - 0.6f * v + 0.66f * z);
        if (pressed) light *= 0.8f;
        Rgb colour = base * light;
        // Offset from the highlight's centre in radii: (-0.35, -0.45) at rest, (-0.15, -0.2) when
        // pressed.
        float hx = u + (pressed ? 0.15f : 0.35f), hy = v + (pressed ? 0.2f : 0.45f);
        float gloss = std::exp(-(hx * hx + hy * hy) * 9) * (pressed ? 0.45f : 0.85f);
        return Mix(colour, Bytes(255, 255, 255), gloss);
      });
}

void PaintPanelBorder(Canvas& canvas) {
  // Five rings of one game pixel each, the outermost darkest.
  const int n = canvas.scale;
  for (int y = 0; y < canvas.PixelHeight(); ++y)
    for (int x = 0; x < canvas.PixelWidth(); ++x) {
      int gx = x / n, gy = y / n;
      // Game pixels to the nearest edge: with width 300, gx 297 is 2 from the right.
      int ring = std::min(std::min(gx, gy), std::min(canvas.width - 1 - gx, canvas.height - 1 - gy));
      if (ring < 5) Paint(canvas, x, y, Bytes((120 + 40 * ring) % 256, 24, 24), 1);
    }
}

}  // namespace res
