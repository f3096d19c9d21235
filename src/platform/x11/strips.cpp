// Scrolling strips: the rows of a picture that a strip of a window shows
// step after step are kept in a pixmap on the X server, so that a step goes
// out as one copy made there (a 28-byte request) rather than as the strip's
// pixels. A copy is made only where the surface holds exactly what the
// pixmap holds, so the screen always shows the surface.
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

#include "platform/draw/dc.h"
#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

using plat::Pixel;
using plat::Rect;

// The rows on the server: one picture's at a time, as the game has one
// scrolling strip.
struct KeptRows {
  const plat::Bitmap* source = nullptr;  // whose rows, from row `top`
  int top = 0;
  int width = 0, height = 0;  // physical pixels
  std::vector<Pixel> pixels;  // the rows as the surfaces hold them
  Pixmap pixmap = 0;
  bool sent = false;  // the pixmap holds `pixels`
};

KeptRows& Kept() {
  static KeptRows kept;
  return kept;
}

// Without graphics exposures: a pixmap has no hidden parts, and with them
// every copy would bring an event back.
// Made on the pixmap, which has our windows' depth (the root may not).
GC StripGc() {
  static GC gc = nullptr;
  if (!gc) {
    XGCValues values{};
    values.graphics_exposures = False;
    gc = XCreateGC(TheDesktop().display, Kept().pixmap, GCGraphicsExposures, &values);
  }
  return gc;
}

// A surface pixel as the window's visual holds it: premultiplied ARGB, where
// see-through is nothing at all, or RGB with the mark byte as padding.
unsigned long ServerPixel(Pixel p) {
  if (TheDesktop().argb) return plat::IsOpaque(p) ? p : plat::kSeeThrough;
  return plat::RgbOf(p);
}

bool SameRows(const KeptRows& kept, const plat::Bitmap& from, const Rect& used) {
  for (int y = used.top; y < used.bottom; ++y)
    if (std::memcmp(&kept.pixels[std::size_t(y - kept.top) * std::size_t(kept.width) + std::size_t(used.left)],
                    &from.PixelAt(used.left, y), std::size_t(used.right - used.left) * sizeof(Pixel)) != 0)
      return false;
  return true;
}

void KeepRows(const plat::Bitmap& from, int top, int bottom) {
  KeptRows& kept = Kept();
  Desktop& desktop = TheDesktop();
  int width = from.PixelWidth(), height = bottom - top;
  if (kept.pixmap && (kept.width != width || kept.height != height)) {
    XFreePixmap(desktop.display, kept.pixmap);
    kept.pixmap = 0;
  }
  if (!kept.pixmap)
    kept.pixmap =
        XCreatePixmap(desktop.display, desktop.root, unsigned(width), unsigned(height), unsigned(desktop.windowDepth));
  kept.source = &from;
  kept.top = top;
  kept.width = width;
  kept.height = height;
  kept.pixels.assign(&from.PixelAt(0, top), &from.PixelAt(0, top) + std::size_t(width) * std::size_t(height));
  kept.sent = false;
}

bool Upload(KeptRows& kept) {
  Desktop& desktop = TheDesktop();
  std::vector<Pixel> data(kept.pixels.size());
  std::transform(kept.pixels.begin(), kept.pixels.end(), data.begin(), [](Pixel p) { return Pixel(ServerPixel(p)); });
  XImage* image = XCreateImage(desktop.display, desktop.windowVisual, unsigned(desktop.windowDepth), ZPixmap, 0,
                               reinterpret_cast<char*>(data.data()), unsigned(kept.width), unsigned(kept.height), 32,
                               kept.width * 4);
  if (!image) return false;
  if (image->bits_per_pixel == 32)
    XPutImage(desktop.display, kept.pixmap, StripGc(), image, 0, 0, 0, 0, unsigned(kept.width), unsigned(kept.height));
  kept.sent = image->bits_per_pixel == 32;
  image->data = nullptr;  // the vector's
  XDestroyImage(image);
  return kept.sent;
}

// Whether the surface holds, in `block`, what the kept rows hold there.
bool SurfaceShowsRows(const plat::Window* window, const Rect& block) {
  const KeptRows& kept = Kept();
  for (int y = block.top; y < block.bottom; ++y) {
    const Pixel* row = &kept.pixels[std::size_t(y + window->stripY) * std::size_t(kept.width) +
                                    std::size_t(block.left + window->stripX)];
    if (std::memcmp(&window->surface.PixelAt(block.left, y), row,
                    std::size_t(block.right - block.left) * sizeof(Pixel)) != 0)
      return false;
  }
  return true;
}

// A block of one colour goes out as a fill.
bool FillIfSolid(const plat::Window* window, const Rect& block) {
  const plat::Bitmap& surface = window->surface;
  Pixel first = surface.PixelAt(block.left, block.top);
  for (int y = block.top; y < block.bottom; ++y) {
    const Pixel* row = &surface.PixelAt(0, y);
    for (int x = block.left; x < block.right; ++x)
      if (row[x] != first) return false;
  }
  Display* display = TheDesktop().display;
  XSetForeground(display, StripGc(), ServerPixel(first));
  XFillRectangle(display, window->xid, StripGc(), block.left - window->boxX, block.top - window->boxY,
                 unsigned(block.right - block.left), unsigned(block.bottom - block.top));
  return true;
}

// The part of the window's surface that can show the kept rows, as its
// strip maps them.
Rect ShowingRows(const plat::Window* window) {
  const KeptRows& kept = Kept();
  Rect inRows{-window->stripX, -window->stripY, kept.width - window->stripX, kept.height - window->stripY};
  return plat::Intersection(inRows, {0, 0, window->surface.PixelWidth(), window->surface.PixelHeight()});
}

plat::Window* WindowWithDc(const plat::Dc* dc) {
  for (plat::Window* window : TheDesktop().windows)
    if (std::find(window->dcsOut.begin(), window->dcsOut.end(), dc) != window->dcsOut.end()) return window;
  return nullptr;
}

}  // namespace

void NoteStrip(plat::Dc* dc, int x, int y, int w, int h, const plat::Dc* src, int sx, int sy) {
  Desktop& desktop = TheDesktop();
  if (!desktop.display || !desktop.directPixels || !src || !src->picture || w <= 0 || h <= 0) return;
  plat::Window* window = WindowWithDc(dc);
  if (!window || dc->bitmap != &window->surface) return;
  const plat::Bitmap& from = *src->picture;
  const plat::Bitmap& to = window->surface;
  const int n = to.scale;
  if (from.scale != n) return;
  // In physical pixels: the rows of the source, and the part of them used.
  int top = std::max(sy, 0) * n, bottom = std::min(sy + h, from.height) * n;
  Rect used{std::max(sx, 0) * n, top, std::min(sx + w, from.width) * n, bottom};
  if (plat::IsEmptyRect(used)) return;
  KeptRows& kept = Kept();
  if (kept.source != &from || kept.top != top || kept.height != bottom - top || kept.width != from.PixelWidth() ||
      !SameRows(kept, from, used))
    KeepRows(from, top, bottom);
  // Surface pixel (px, py) shows kept pixel (px + stripX, py + stripY).
  window->stripX = (sx - x) * n;
  window->stripY = (sy - y) * n - top;
  window->strip = plat::Intersection({x * n, y * n, (x + w) * n, (y + h) * n}, ShowingRows(window));
}

int SendFromStrip(plat::Window* window, const Rect& block, Rect* rest) {
  KeptRows& kept = Kept();
  Rect in = plat::Intersection(plat::Intersection(block, window->strip), ShowingRows(window));
  if (plat::IsEmptyRect(in) || !kept.pixmap || !SurfaceShowsRows(window, in) || (!kept.sent && !Upload(kept))) {
    rest[0] = block;
    return 1;
  }
  XCopyArea(TheDesktop().display, kept.pixmap, window->xid, StripGc(), in.left + window->stripX,
            in.top + window->stripY, unsigned(in.right - in.left), unsigned(in.bottom - in.top), in.left - window->boxX,
            in.top - window->boxY);
  Rect parts[4];
  int count = plat::Outside(block, in, parts), left = 0;
  for (int i = 0; i < count; ++i)
    if (!FillIfSolid(window, parts[i])) rest[left++] = parts[i];
  return left;
}

}  // namespace x11

namespace plat {

void BlitStrip(Dc* windowDc, int x, int y, int w, int h, const Dc* src, int sx, int sy) {
  Blit(windowDc, x, y, w, h, src, sx, sy, Rop::Copy);
  x11::NoteStrip(windowDc, x, y, w, h, src, sx, sy);
}

}  // namespace plat
