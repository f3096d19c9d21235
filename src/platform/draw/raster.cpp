// Block copies with the three raster operations, stretching, fills,
// outlines and single pixels, all clipped to the surfaces.
#include <algorithm>
#include <vector>

#include "platform/draw/dc.h"

namespace plat {
namespace {

// One pixel of the raster operations that mix: the marks as the design
// gives them, in plain integer arithmetic so that the row loops vectorise.
// NonZero(v) is 1 for 0 < v < 2^24, else 0 for v = 0.
inline Pixel NonZero(Pixel v) { return (v + 0x00FFFFFFu) >> 24; }
inline Pixel MarkSet(Pixel p) { return NonZero(p >> 24); }

inline Pixel OrPixel(Pixel dst, Pixel src) {
  Pixel opaque = MarkSet(dst) | (MarkSet(src) & NonZero(RgbOf(src)));
  return (0u - opaque) & (kOpaque | RgbOf(dst | src));
}

inline Pixel AndNotPixel(Pixel dst, Pixel src) {
  Pixel opaque = MarkSet(dst) | NonZero(RgbOf(src));
  return (0u - opaque) & (kOpaque | RgbOf(dst & ~src));
}

// Eight pixels at a time where the processor has AVX2 (chosen once, at load
// time, on x86-64 Linux), four otherwise.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void CombineRow(Pixel* __restrict d, const Pixel* __restrict s, int w, Rop rop) {
  switch (rop) {
    case Rop::Copy: std::copy(s, s + w, d); return;
    case Rop::Or:
      for (int col = 0; col < w; ++col) d[col] = OrPixel(d[col], s[col]);
      return;
    case Rop::AndNot:
      for (int col = 0; col < w; ++col) d[col] = AndNotPixel(d[col], s[col]);
      return;
  }
}

// One pixel of a sprite through its mask: AndNot with the mask, then Or
// with the picture, folded into one step. The AndNot leaves the pixel
// opaque ("kept") when the destination was or the mask has colour; the Or
// makes it opaque when the picture is opaque with colour; the colour is the
// kept destination's less the mask's, lit by the picture's. Conditions are
// all-ones masks, so that a vector step is a few compares and bit operations.
inline Pixel MaskedPixel(Pixel dst, Pixel mask, Pixel picture) {
  const Pixel kept = 0u - Pixel(((dst & kOpaque) | RgbOf(mask)) != 0);
  const Pixel lit = 0u - (Pixel((picture & kOpaque) != 0) & Pixel(RgbOf(picture) != 0));
  return (kept | lit) & ((dst & ~mask & kept) | picture | kOpaque);
}

// A block of a sprite through its mask, row by row (strides in pixels),
// each destination pixel loaded and stored once. In a row of eight or more,
// the last eight are done again from their first values, in one vector step
// rather than pixel by pixel.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void MaskedRows(Pixel* __restrict d, std::size_t dStride, const Pixel* __restrict picture,
                const Pixel* __restrict mask, std::size_t sStride, int w, int h) {
  constexpr int kLast = 8;
  const int body = w < kLast ? w : w & ~(kLast - 1);
  for (int row = 0; row < h; ++row, d += dStride, picture += sStride, mask += sStride) {
    Pixel last[kLast];
    if (body != w) std::copy(d + w - kLast, d + w, last);
    for (int col = 0; col < body; ++col) d[col] = MaskedPixel(d[col], mask[col], picture[col]);
    if (body == w) continue;
    Pixel* to = d + (w - kLast);
    const Pixel *m = mask + (w - kLast), *p = picture + (w - kLast);
    for (int col = 0; col < kLast; ++col) to[col] = MaskedPixel(last[col], m[col], p[col]);
  }
}

// Clips the physical rectangle (x, y, w, h) to a surface; false when nothing is left.
bool ClipTo(const Bitmap& surface, int& x, int& y, int& w, int& h) {
  if (x < 0) {
    w += x;
    x = 0;
  }
  if (y < 0) {
    h += y;
    y = 0;
  }
  w = std::min(w, surface.PixelWidth() - x);
  h = std::min(h, surface.PixelHeight() - y);
  return w > 0 && h > 0;
}

// One destination row of a copy between surfaces of different scales: the
// source row resampled to the destination's pixels, nearest pixel.
void ResampleRow(Pixel* into, const Bitmap& from, int fromRow, int fromX, int w, int toScale) {
  for (int col = 0; col < w; ++col) into[col] = from.PixelAt(fromX + col * from.scale / toScale, fromRow);
}

// Clips a copy of the w x h block at (sx, sy) of `from` to (x, y) of `to`,
// in game pixels: against the source, moving the destination along, then
// the reverse. False when nothing is left.
bool ClipCopy(const Bitmap& to, const Bitmap& from, int& x, int& y, int& w, int& h, int& sx, int& sy) {
  if (sx < 0) {
    x -= sx;
    w += sx;
    sx = 0;
  }
  if (sy < 0) {
    y -= sy;
    h += sy;
    sy = 0;
  }
  w = std::min(w, from.width - sx);
  h = std::min(h, from.height - sy);
  if (x < 0) {
    sx -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy -= y;
    h += y;
    y = 0;
  }
  w = std::min(w, to.width - x);
  h = std::min(h, to.height - y);
  return w > 0 && h > 0;
}

}  // namespace

void Blit(Dc* dst, int x, int y, int w, int h, const Dc* src, int sx, int sy, Rop rop) {
  if (!dst || !src || !dst->bitmap || !src->picture || w <= 0 || h <= 0) return;
  Bitmap& to = *dst->bitmap;
  const Bitmap& from = *src->picture;
  if (!ClipCopy(to, from, x, y, w, h, sx, sy)) return;
  // The copy itself is of physical pixels.
  const int n = to.scale, m = from.scale;
  const int px = x * n, py = y * n, pw = w * n, ph = h * n;
  NoteDrawn(dst, px, py, pw, ph);
  if (&to == &from || n != m) {
    // Overlapping copy within one surface, or another scale: go through a
    // copy of the source block at the destination's scale.
    std::vector<Pixel> block(std::size_t(pw) * std::size_t(ph));
    for (int row = 0; row < ph; ++row)
      ResampleRow(&block[std::size_t(row) * pw], from, sy * m + row * m / n, sx * m, pw, n);
    for (int row = 0; row < ph; ++row) CombineRow(&to.PixelAt(px, py + row), &block[std::size_t(row) * pw], pw, rop);
    return;
  }
  for (int row = 0; row < ph; ++row)
    CombineRow(&to.PixelAt(px, py + row), &from.PixelAt(sx * m, sy * m + row), pw, rop);
}

void MaskedBlit(Dc* dst, int x, int y, int w, int h, const Dc* src, int sx, int sy, int mx, int my) {
  if (!dst || !src || !dst->bitmap || !src->picture || w <= 0 || h <= 0) return;
  Bitmap& to = *dst->bitmap;
  const Bitmap& from = *src->picture;
  int px = x, py = y, pw = w, ph = h, psx = sx, psy = sy;
  int qx = x, qy = y, qw = w, qh = h, qsx = mx, qsy = my;
  bool drawn = ClipCopy(to, from, px, py, pw, ph, psx, psy);
  bool masked = ClipCopy(to, from, qx, qy, qw, qh, qsx, qsy);
  if (&to == &from || to.scale != from.scale || drawn != masked ||
      (drawn && (px != qx || py != qy || pw != qw || ph != qh))) {
    // The two copies clip differently, or cannot go row by row: one after the other.
    Blit(dst, x, y, w, h, src, mx, my, Rop::AndNot);
    Blit(dst, x, y, w, h, src, sx, sy, Rop::Or);
    return;
  }
  if (!drawn) return;
  // Each destination pixel is darkened by the mask and lit by the picture in
  // one step, rather than the whole block twice.
  const int n = to.scale;
  NoteDrawn(dst, px * n, py * n, pw * n, ph * n);
  MaskedRows(&to.PixelAt(px * n, py * n), std::size_t(to.PixelWidth()), &from.PixelAt(psx * n, psy * n),
             &from.PixelAt(qsx * n, qsy * n), std::size_t(from.PixelWidth()), pw * n, ph * n);
}

void StretchBlit(Dc* dst, int x, int y, int w, int h, const Dc* src, int sx, int sy, int sw, int sh) {
  if (!dst || !src || !dst->bitmap || !src->picture || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  Bitmap& to = *dst->bitmap;
  const Bitmap& from = *src->picture;
  // Everything in physical pixels from here on.
  const int n = to.scale, m = from.scale;
  x *= n, y *= n, w *= n, h *= n;
  sx *= m, sy *= m, sw *= m, sh *= m;
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + w, to.PixelWidth()), y1 = std::min(y + h, to.PixelHeight());
  NoteDrawn(dst, x0, y0, x1 - x0, y1 - y0);
  for (int ty = y0; ty < y1; ++ty) {
    int fy = sy + int((long long)(ty - y) * sh / h);
    if (fy < 0 || fy >= from.PixelHeight()) continue;
    for (int tx = x0; tx < x1; ++tx) {
      int fx = sx + int((long long)(tx - x) * sw / w);
      if (fx < 0 || fx >= from.PixelWidth()) continue;
      to.PixelAt(tx, ty) = from.PixelAt(fx, fy);
    }
  }
}

void FillBox(Dc* dc, int left, int top, int right, int bottom, Colour colour) {
  if (!dc || !dc->bitmap) return;
  const Bitmap& surface = *dc->bitmap;
  // Clamped to just round the surface first, so that the physical sizes cannot overflow.
  left = std::clamp(left, -1, surface.width + 1), right = std::clamp(right, -1, surface.width + 1);
  top = std::clamp(top, -1, surface.height + 1), bottom = std::clamp(bottom, -1, surface.height + 1);
  const int n = surface.scale;
  int w = (right - left) * n, h = (bottom - top) * n;
  left *= n, top *= n;
  if (!ClipTo(surface, left, top, w, h)) return;
  NoteDrawn(dc, left, top, w, h);
  Pixel p = OpaquePixel(colour);
  for (int row = 0; row < h; ++row) {
    Pixel* d = &dc->bitmap->PixelAt(left, top + row);
    std::fill(d, d + w, p);
  }
}

void OutlineBox(Dc* dc, int left, int top, int right, int bottom, Colour colour) {
  if (right <= left || bottom <= top) return;
  FillBox(dc, left, top, right, top + 1, colour);
  FillBox(dc, left, bottom - 1, right, bottom, colour);
  FillBox(dc, left, top, left + 1, bottom, colour);
  FillBox(dc, right - 1, top, right, bottom, colour);
}

void PutPixel(Dc* dc, int x, int y, Colour colour) { FillBox(dc, x, y, x + 1, y + 1, colour); }

Pixel GetPixel(const Dc* dc, int x, int y) {
  const Bitmap* from = dc ? dc->picture : nullptr;
  if (!from || x < 0 || y < 0 || x >= from->width || y >= from->height) return kSeeThrough;
  // The game pixel's top-left physical pixel.
  return from->PixelAt(x * from->scale, y * from->scale);
}

}  // namespace plat
