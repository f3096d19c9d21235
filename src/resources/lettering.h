// Text as coverage, so the picture makers can fill letters with gradients,
// outline them and cast shadows.
#pragma once

#include <string>
#include <vector>

#include "resources/canvas.h"

namespace res {

// Sized in game pixels; the coverage is of physical pixels at the scale.
struct Lettering {
  int width = 0, height = 0;
  int scale = 1;
  std::vector<float> cover;  // 0..1, (width * scale) x (height * scale)
  float at(int px, int py) const {
    int w = width * scale;
    return px < 0 || py < 0 || px >= w || py >= height * scale ? 0 : cover[std::size_t(py) * w + px];
  }
};

// The text in the face at the given pixel height and weight, with room of
// pad pixels on every side, at the drawing scale.
Lettering Letter(const char* face, int height, int weight, const std::string& text, int pad);
// The same at the largest height from `height` down to `minHeight` at which
// it is at most maxWidth wide (or at minHeight); only the last is drawn.
Lettering LetterToFit(const char* face, int height, int minHeight, int weight, const std::string& text, int pad,
                      int maxWidth);
// Widened by radius game pixels, softly: for outlines and glows.
Lettering Widen(const Lettering& letters, float radius);

// Paints the lettering (of the canvas's scale) with its top-left corner at
// (x, y); fill gives the colour at each picture point, in game pixels.
template <class Fill>
void PaintLettering(Canvas& canvas, const Lettering& letters, int x, int y, Fill fill, float opacity = 1) {
  const int n = letters.scale, w = letters.width * n;
  for (int row = 0; row < letters.height * n; ++row)
    for (int col = 0; col < w; ++col) {
      float c = letters.cover[std::size_t(row) * w + col];
      int px = x * n + col, py = y * n + row;
      if (c > 0) Paint(canvas, px, py, fill(float(px) / float(n), float(py) / float(n)), c * opacity);
    }
}

}  // namespace res
