// Text as coverage, so the picture makers can fill letters with gradients,
// outline them and cast shadows.
#pragma once

#include <string>
#include <vector>

#include "resources/canvas.h"

namespace res {

struct Lettering {
  int width = 0, height = 0;
  std::vector<float> cover;  // 0..1
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : cover[std::size_t(y) * width + x];
  }
};

// The text in the face at the given pixel height and weight, with room of
// pad pixels on every side.
Lettering Letter(const char* face, int height, int weight, const std::string& text, int pad);
// Widened by radius pixels, softly: for outlines and glows.
Lettering Widen(const Lettering& letters, float radius);

// Paints the lettering with its top-left corner at (x, y); fill gives the
// colour at each picture point.
template <class Fill>
void PaintLettering(Canvas& canvas, const Lettering& letters, int x, int y, Fill fill, float opacity = 1) {
  for (int row = 0; row < letters.height; ++row)
    for (int col = 0; col < letters.width; ++col) {
      float c = letters.cover[std::size_t(row) * letters.width + col];
      if (c > 0) Paint(canvas, x + col, y + row, fill(float(x + col), float(y + row)), c * opacity);
    }
}

}  // namespace res
