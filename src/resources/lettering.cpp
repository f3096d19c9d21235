// Letters are drawn white on black through the drawing layer; the grey that
// results is the coverage.
#include "resources/lettering.h"

#include <algorithm>
#include <cmath>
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

Lettering Widen(const Lettering& letters, float radius) {
  Lettering wide = letters;
  std::fill(wide.cover.begin(), wide.cover.end(), 0.0f);
  radius *= float(letters.scale);  // in physical pixels from here on
  // The disc's taps and their weights, worked out once.
  struct Tap {
    int dx, dy;
    float weight;
  };
  std::vector<Tap> taps;
  int reach = int(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      float d = std::hypot(float(dx), float(dy));
      if (d <= radius + 0.5f) taps.push_back({dx, dy, Clamp01(radius + 0.5f - d)});
    }
  // Each covered pixel spreads over the disc round it: the widened
  // coverage is the largest share any of them gives.
  const int w = letters.width * letters.scale, h = letters.height * letters.scale;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float c = letters.cover[std::size_t(y) * w + x];
      if (c <= 0) continue;
      for (const Tap& tap : taps) {
        int tx = x - tap.dx, ty = y - tap.dy;
        if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
        float& best = wide.cover[std::size_t(ty) * w + tx];
        best = std::max(best, c * tap.weight);
      }
    }
  return wide;
}

}  // namespace res
