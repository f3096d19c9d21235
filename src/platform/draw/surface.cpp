// Bitmaps and memory drawing contexts.
#include <cstddef>
#include <vector>

#include "platform/draw/dc.h"

namespace plat {

namespace {
int drawScale = 1;

int ClampScale(int scale) { return scale < 1 ? 1 : scale > 3 ? 3 : scale; }
}  // namespace

void SetDrawScale(int scale) { drawScale = ClampScale(scale); }

int DrawScale() { return drawScale; }

Bitmap* MakeBitmap(int width, int height) { return MakeBitmap(width, height, drawScale); }

Bitmap* MakeBitmap(int width, int height, int scale) {
  auto* bitmap = new Bitmap;
  bitmap->width = width > 0 ? width : 0;
  bitmap->height = height > 0 ? height : 0;
  bitmap->scale = ClampScale(scale);
  bitmap->pixels.assign(std::size_t(bitmap->PixelWidth()) * std::size_t(bitmap->PixelHeight()), kSeeThrough);
  return bitmap;
}

Bitmap* CopyBitmap(const Bitmap& source) { return new Bitmap(source); }

// Taken to another scale in place: its game size and what it shows stay,
// each new physical pixel takes the old one under its top-left corner.
void RescaleBitmap(Bitmap* bitmap, int scale) {
  if (!bitmap) return;
  scale = ClampScale(scale);
  const int from = bitmap->scale;
  if (scale == from) return;
  const int w = bitmap->width * scale, h = bitmap->height * scale;
  std::vector<Pixel> pixels(std::size_t(w) * std::size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] = bitmap->PixelAt(x * from / scale, y * from / scale);
  bitmap->pixels.swap(pixels);
  bitmap->scale = scale;
}

void FreeBitmap(Bitmap* bitmap) { delete bitmap; }

namespace {
// Contexts freed, kept for the next ones: every frame makes and frees a few.
// A plain array, so that it outlives every static destructor that may free one.
constexpr int kSpareContexts = 64;
Dc* spareContexts[kSpareContexts];
int spareCount = 0;
}  // namespace

Dc* MakeMemoryDc() {
  if (spareCount == 0) return new Dc;
  return spareContexts[--spareCount];
}

void FreeDc(Dc* dc) {
  if (!dc) return;
  *dc = Dc{};
  if (spareCount < kSpareContexts)
    spareContexts[spareCount++] = dc;
  else
    delete dc;
}

Bitmap* SelectBitmap(Dc* dc, Bitmap* bitmap) {
  if (dc == nullptr) return nullptr;
  Bitmap* previous = dc->bitmap;
  dc->bitmap = bitmap;
  dc->picture = bitmap;
  return previous;
}

void SelectPicture(Dc* dc, const Bitmap* picture) {
  if (dc == nullptr) return;
  dc->bitmap = nullptr;
  dc->picture = picture;
}

Bitmap* SelectedBitmap(const Dc* dc) { return dc ? dc->bitmap : nullptr; }

const Bitmap* SelectedPicture(const Dc* dc) { return dc ? dc->picture : nullptr; }

Font* SelectFont(Dc* dc, Font* font) {
  if (dc == nullptr) return nullptr;
  Font* previous = dc->font;
  dc->font = font;
  return previous;
}

void SetTextColour(Dc* dc, Colour colour) {
  if (dc) dc->textColour = colour;
}

}  // namespace plat
