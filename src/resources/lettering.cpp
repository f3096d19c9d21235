// Letters are drawn white on black through the drawing layer; the grey that
// results is the coverage.
#include "resources/lettering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace res {

Lettering Letter(const char* face, int height, int weight, const std::string& text, int pad) {
  Lettering letters;
  plat::Font* font = plat::MakeFont(face, height, 0, weight, false);
  int width = plat::TextWidth(font, text);
  letters.width = width + 2 * pad;
  letters.height = std::max(plat::LineHeight(font), height) + 2 * pad;
  plat::Bitmap* ground = plat::MakeBitmap(letters.width, letters.height);
  letters.scale = ground->scale;
  std::fill(ground->pixels.begin(), ground->pixels.end(), plat::kOpaque);
  plat::Dc* dc = plat::MakeMemoryDc();
  plat::SelectBitmap(dc, ground);
  plat::SelectFont(dc, font);
  plat::SetTextColour(dc, {255, 255, 255});
  plat::DrawTextAt(dc, pad, pad, text);
  letters.cover.resize(ground->pixels.size());
  for (std::size_t i = 0; i < ground->pixels.size(); ++i) letters.cover[i] = ((ground->pixels[i] >> 8) & 255) / 255.0f;
  plat::FreeDc(dc);
  plat::FreeBitmap(ground);
  plat::FreeFont(font);
  return letters;
}

Lettering LetterToFit(const char* face, int height, int minHeight, int weight, const std::string& text, int pad,
                      int maxWidth) {
  for (; height > minHeight; --height) {
    plat::Font* font = plat::MakeFont(face, height, 0, weight, false);
    const int width = plat::TextWidth(font, text) + 2 * pad;
    plat::FreeFont(font);
    if (width <= maxWidth) break;
  }
  return Letter(face, height, weight, text, pad);
}

Lettering Widen(const Lettering& letters, float radius) {
  Lettering wide = letters;
  std::fill(wide.cover.begin(), wide.cover.end(), 0.0f);
  radius *= float(letters.scale);  // in physical pixels from here on
  // The disc's taps and their weights, worked out once: on each row dy of
  // the disc they run without a gap from -reach[dy] to reach[dy].
  const int rows = int(std::ceil(radius));
  struct TapRow {
    int dy, reach;
    std::vector<float> weight;  // dx = -reach .. reach
  };
  std::vector<TapRow> disc;
  for (int dy = -rows; dy <= rows; ++dy) {
    TapRow row{dy, -1, {}};
    for (int dx = -rows; dx <= rows; ++dx)
      if (std::hypot(float(dx), float(dy)) <= radius + 0.5f) row.reach = std::max(row.reach, std::abs(dx));
    for (int dx = -row.reach; dx <= row.reach; ++dx)
      row.weight.push_back(Clamp01(radius + 0.5f - std::hypot(float(dx), float(dy))));
    if (row.reach >= 0) disc.push_back(std::move(row));
  }
  // Each covered pixel spreads over the disc round it: the widened
  // coverage is the largest share any of them gives.
  const int w = letters.width * letters.scale, h = letters.height * letters.scale;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float c = letters.cover[std::size_t(y) * w + x];
      if (c <= 0) continue;
      for (const TapRow& row : disc) {
        const int ty = y - row.dy;
        if (ty < 0 || ty >= h) continue;
        // Pixel tx = x - dx takes weight[dx + reach].
        const int first = std::max(x - row.reach, 0), last = std::min(x + row.reach, w - 1);
        float* best = &wide.cover[std::size_t(ty) * w];
        const float* weight = row.weight.data() + row.reach + x;  // weight[-tx]
        for (int tx = first; tx <= last; ++tx) best[tx] = std::max(best[tx], c * weight[-tx]);
      }
    }
  return wide;
}

}  // namespace res
