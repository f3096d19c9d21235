// Presents the game's windows: geometry, visibility, the bounding shape made
// from the see-through marks, and the pixels that changed since last time.
// Everything here is in the surfaces' own pixels, the X screen's: scale x
// scale of them to a game pixel.
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/draw/dc.h"
#include "platform/draw/row_marks.h"
#include "platform/services.h"
#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

using plat::Bitmap;
using plat::Intersection;
using plat::Outside;
using plat::Pixel;
using plat::Rect;

bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Blocks of at least this many pixels go through shared memory, in bands
// of about this many (each of the two halves of the band): below that,
// making the segment costs more than the socket's copies save.
constexpr int kSharedPutPixels = 1 << 18;
constexpr int kHalfBandPixels = 1 << 18;
// How long a full-screen window's pixels wait for the window manager to
// give it its size.
constexpr std::int32_t kResizeWaitMs = 300;

// One graphics context for all our windows: they share depth and root.
GC TheGc(::Window any) {
  static GC gc = nullptr;
  if (!gc) gc = XCreateGC(TheDesktop().display, any, 0, nullptr);
  return gc;
}

// The opaque pixels as rectangles, row runs merged into bands of equal
// rows, and the box that holds them all (empty when there are none).
struct Outline {
  std::vector<XRectangle> rects;
  Rect box{0, 0, 0, 0};
};

Outline OutlineOf(const Bitmap& surface) {
  Outline outline;
  std::vector<std::pair<int, int>> runs, bandRuns;
  int bandTop = 0;
  const int width = surface.PixelWidth(), height = surface.PixelHeight();
  int left = width, top = height, right = 0, bottom = 0;
  auto flush = [&](int end) {
    for (auto [from, to] : bandRuns) {
      outline.rects.push_back(
          {short(from), short(bandTop), (unsigned short)(to - from), (unsigned short)(end - bandTop)});
      left = std::min(left, from);
      right = std::max(right, to);
      top = std::min(top, bandTop);
      bottom = std::max(bottom, end);
    }
  };
  for (int y = 0; y < height; ++y) {
    runs.clear();
    const Pixel* row = &surface.pixels[surface.Index(0, y)];
    // A row all of one kind, as every row of the full screen is, needs no
    // search for its runs.
    if (plat::AllOpaque(row, width)) {
      runs.emplace_back(0, width);
    } else if (plat::AnyOpaque(row, width)) {
      for (int x = 0; x < width;) {
        if (!plat::IsOpaque(row[x])) {
          ++x;
          continue;
        }
        int from = x;
        while (x < width && plat::IsOpaque(row[x])) ++x;
        runs.emplace_back(from, x);
      }
    }
    if (y == 0 || runs != bandRuns) {
      flush(y);
      bandRuns = runs;
      bandTop = y;
    }
  }
  flush(height);
  if (!outline.rects.empty()) outline.box = {left, top, right, bottom};
  return outline;
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SameShape(const std::vector<XRectangle>& a, const std::vector<XRectangle>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const XRectangle& p, const XRectangle& q) {
           return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
         });
}

// Moves the X window to the game's rectangle, keeping its box in the surface.
void FollowRect(plat::Window* window) {
  const Rect& was = window->xGeometry;
  Rect on = ToScreen(window->rect);
  Rect geometry{on.left + window->boxX, on.top + window->boxY, 0, 0};
  geometry.right = geometry.left + (was.right - was.left);
  geometry.bottom = geometry.top + (was.bottom - was.top);
  if (SameRect(geometry, was)) return;
  MoveShown(window, geometry.left, geometry.top);
  window->xGeometry = geometry;
}

// Puts the X window over the box of the surface's opaque pixels and gives it
// their shape; either is sent only when it changed. Returns true when the
// window moved or changed size: then its content must go again whole.
bool Place(plat::Window* window) {
  Desktop& desktop = TheDesktop();
  Outline outline = OutlineOf(window->surface);
  // A full-screen window is the monitor's size, whatever it shows. The
  // window manager hears of a change of state before the geometry: leaving
  // the state puts the window back where the manager had it before, and the
  // geometry is sent again after that.
  bool fullScreen = CoversMonitor(window);
  if (fullScreen != window->fullScreen) {
    SetFullScreen(window, fullScreen);
    window->xGeometry = {};
  }
  Rect on = ToScreen(window->rect);
  if (outline.rects.empty()) {
    if (!window->shapeEmpty) ClearShape(ShownXid(window));
    window->shapeEmpty = true;
    window->shape.clear();
    return false;
  }
  const Rect whole{0, 0, window->surface.PixelWidth(), window->surface.PixelHeight()};
  const Rect& box = fullScreen ? whole : outline.box;
  Rect geometry{on.left + box.left, on.top + box.top, on.left + box.right, on.top + box.bottom};
  Rect& was = window->xGeometry;
  bool moved = !SameRect(geometry, was);
  if (moved) {
    int width = geometry.right - geometry.left, height = geometry.bottom - geometry.top;
    if (width == was.right - was.left && height == was.bottom - was.top) {
      MoveShown(window, geometry.left, geometry.top);
    } else {
      if (fullScreen && !window->twinShown) {
        window->resizeSerial = NextRequest(desktop.display);
        window->resizeAskedAt = plat::TickCount();
        window->resizeWidth = width;
        window->resizeHeight = height;
      }
      ResizeShown(window, geometry);
    }
    was = geometry;
  }
  bool shifted = box.left != window->boxX || box.top != window->boxY;
  window->boxX = box.left;
  window->boxY = box.top;
  if (shifted) PlaceCaret(window);
  for (XRectangle& r : outline.rects) {
    r.x = short(r.x - box.left);
    r.y = short(r.y - box.top);
  }
  if (window->shapeEmpty || !SameShape(outline.rects, window->shape)) {
    XShapeCombineRectangles(desktop.display, ShownXid(window), ShapeBounding, 0, 0, outline.rects.data(),
                            int(outline.rects.size()), ShapeSet, YXBanded);
    window->shape = std::move(outline.rects);
    window->shapeEmpty = false;
  }
  return moved;
}

// A window whose outline is nothing, or its whole surface, needs no copy of
// what was sent: a drawing changed its outline exactly when it put a pixel of
// the other kind, and what it drew is sent as it is. Other windows keep the
// copy, to find what a drawing changed and whether it changed the outline.
bool Uniform(const plat::Window* window) {
  if (window->shapeEmpty) return true;
  const Bitmap& surface = window->surface;
  return window->shape.size() == 1 && window->boxX == 0 && window->boxY == 0 &&
         window->shape[0].width == surface.PixelWidth() && window->shape[0].height == surface.PixelHeight();
}

// For a uniform window: whether the drawn blocks keep its outline.
bool KeepsUniformOutline(const plat::Window* window, const plat::Blocks& drawn) {
  const Bitmap& surface = window->surface;
  const std::size_t stride = std::size_t(surface.PixelWidth());
  for (int i = 0; i < drawn.count; ++i) {
    const Rect r = Intersection(drawn.rect[i], {0, 0, surface.PixelWidth(), surface.PixelHeight()});
    if (Empty(r)) continue;
    const Pixel* first = &surface.pixels[surface.Index(r.left, r.top)];
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (window->shapeEmpty ? plat::AnyOpaque(first, stride, w, h) : !plat::AllOpaque(first, stride, w, h)) return false;
  }
  return true;
}

// The part of the surface that the X window shows.
Rect BoxOf(const plat::Window* window) {
  return {window->boxX, window->boxY, window->boxX + (window->xGeometry.right - window->xGeometry.left),
          window->boxY + (window->xGeometry.bottom - window->xGeometry.top)};
}

// Keeps a copy of what the X window shows (the surface's box), or frees it,
// as the outline asks.
void KeepCopy(plat::Window* window) {
  if (Uniform(window)) {
    if (window->presentedValid) window->presented = Bitmap{};
    window->presentedValid = false;
    return;
  }
  Rect box = BoxOf(window);
  Bitmap& copy = window->presented;
  copy.width = box.right - box.left;
  copy.height = box.bottom - box.top;
  copy.pixels.resize(std::size_t(copy.width) * std::size_t(copy.height));
  for (int y = 0; y < copy.height; ++y)
    std::memcpy(&copy.PixelAt(0, y), &window->surface.PixelAt(box.left, box.top + y),
                std::size_t(copy.width) * sizeof(Pixel));
  window->presentedValid = true;
}

// The box round the surface's opaque pixels; empty when there are none.
Rect OpaqueBox(const Bitmap& surface) {
  Rect box{surface.PixelWidth(), surface.PixelHeight(), 0, 0};
  for (int y = 0; y < surface.PixelHeight(); ++y) {
    const Pixel* row = &surface.pixels[surface.Index(0, y)];
    int left = 0, right = surface.PixelWidth();
    while (left < right && !plat::IsOpaque(row[left])) ++left;
    if (left == right) continue;
    while (!plat::IsOpaque(row[right - 1])) --right;
    box = {std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y + 1};
  }
  return box;
}

// Sends pixels of 32 bits each, (srcX, srcY) of an image w x h pixels
// wide and high, to (toX, toY) of the window.
void PutImage32(const plat::Window* window, const Pixel* data, int imageWidth, int imageHeight, int srcX, int srcY,
                int toX, int toY, int w, int h) {
  Desktop& desktop = TheDesktop();
  // The image record lives here, not on the heap: a put allocates nothing.
  XImage image{};
  image.width = imageWidth;
  image.height = imageHeight;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(const_cast<Pixel*>(data));
  image.byte_order = ImageByteOrder(desktop.display);
  image.bitmap_unit = BitmapUnit(desktop.display);
  image.bitmap_bit_order = BitmapBitOrder(desktop.display);
  image.bitmap_pad = 32;
  image.depth = desktop.windowDepth;
  image.bytes_per_line = imageWidth * 4;
  image.bits_per_pixel = 32;
  image.red_mask = desktop.windowVisual->red_mask;
  image.green_mask = desktop.windowVisual->green_mask;
  image.blue_mask = desktop.windowVisual->blue_mask;
  if (!XInitImage(&image)) return;
  XPutImage(desktop.display, ShownXid(window), TheGc(window->xid), &image, srcX, srcY, toX, toY, unsigned(w),
            unsigned(h));
}

// Puts a w x h block at (toX, toY) of the window through shared memory.
// fill(band, top, rows) writes rows [top, top + rows) of the block into the
// band, w pixels of 32 bits each. The band's two halves take turns: the
// server copies one out while the other is filled, and a half is filled
// again only after a round trip has shown the server done with it, so no
// pixel it has yet to read changes. False when no shared memory can be had:
// nothing was sent.
template <typename Fill>
bool PutShared(plat::Window* window, int toX, int toY, int w, int h, Fill fill) {
  Desktop& desktop = TheDesktop();
  const int halfRows = std::min(h, std::max(1, kHalfBandPixels / w));
  SharedBand band;
  if (!MakeSharedBand(&band, desktop.windowVisual, desktop.windowDepth, w, h > halfRows ? 2 * halfRows : h))
    return false;
  if (band.image->bits_per_pixel != 32 || band.image->bytes_per_line != 4 * w) {
    FreeSharedBand(&band);
    return false;
  }
  window->bandsBlock = {toX + window->boxX, toY + window->boxY, toX + window->boxX + w, toY + window->boxY + h};
  window->bands.clear();
  for (int top = 0, half = 0; top < h; top += halfRows, half ^= 1) {
    int rows = std::min(halfRows, h - top);
    if (half == 0 && top > 0) XSync(desktop.display, False);
    window->bands.push_back({NextRequest(desktop.display), window->bandsBlock.top + top});
    char* rowsAt = band.image->data + std::size_t(half) * std::size_t(halfRows) * std::size_t(band.image->bytes_per_line);
    fill(reinterpret_cast<Pixel*>(rowsAt), top, rows);
    XShmPutImage(desktop.display, ShownXid(window), TheGc(window->xid), band.image, 0, half * halfRows, toX, toY + top,
                 unsigned(w), unsigned(rows), False);
  }
  FreeSharedBand(&band);
  return true;
}

// Sends a block of the surface (surface coordinates) to the part of it that
// the X window shows.
void SendPixels(plat::Window* window, Rect block) {
  Desktop& desktop = TheDesktop();
  const Bitmap& surface = window->surface;
  block = Intersection(block, BoxOf(window));
  int w = block.right - block.left, h = block.bottom - block.top;
  if (w <= 0 || h <= 0) return;
  int toX = block.left - window->boxX, toY = block.top - window->boxY;
  const bool large = std::int64_t(w) * h >= kSharedPutPixels;
  if (desktop.directPixels && !desktop.argb) {
    // 0x00RRGGBB in 32 bits, and the mark byte is padding to a 24-bit visual.
    auto copy = [&](Pixel* band, int top, int rows) {
      for (int y = 0; y < rows; ++y)
        std::memcpy(band + std::size_t(y) * std::size_t(w), &surface.PixelAt(block.left, block.top + top + y),
                    std::size_t(w) * sizeof(Pixel));
    };
    if (large && PutShared(window, toX, toY, w, h, copy)) return;
    PutImage32(window, surface.pixels.data(), surface.PixelWidth(), surface.PixelHeight(), block.left, block.top, toX,
               toY, w, h);
    return;
  }
  if (desktop.directPixels) {
    // ARGB with premultiplied alpha: opaque pixels get alpha 255, the
    // see-through ones are nothing at all.
    auto convert = [&](Pixel* band, int top, int rows) {
      for (int y = 0; y < rows; ++y) {
        const Pixel* from = &surface.pixels[surface.Index(block.left, block.top + top + y)];
        Pixel* to = band + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) to[x] = plat::IsOpaque(from[x]) ? (plat::kOpaque | from[x]) : plat::kSeeThrough;
      }
    };
    if (large && PutShared(window, toX, toY, w, h, convert)) return;
    // Over the socket, converted and sent in bands of at most 64 K pixels,
    // so that no full-screen buffer stays behind (an X window is at most
    // 32767 pixels wide: a row always fits).
    constexpr int kBandPixels = 1 << 16;
    static Pixel argb[kBandPixels];
    int bandRows = std::max(1, kBandPixels / w);
    for (int top = 0; top < h; top += bandRows) {
      int rows = std::min(bandRows, h - top);
      convert(argb, top, rows);
      PutImage32(window, argb, w, rows, 0, 0, toX, toY + top, w, rows);
    }
    return;
  }
  const Visual* visual = desktop.windowVisual;
  XImage* image = XCreateImage(desktop.display, desktop.windowVisual, unsigned(desktop.windowDepth), ZPixmap, 0,
                               nullptr, unsigned(w), unsigned(h), 32, 0);
  if (!image) return;
  image->data = static_cast<char*>(std::malloc(std::size_t(image->bytes_per_line) * std::size_t(h)));
  auto scale = [](unsigned value, unsigned long mask) {
    if (!mask) return 0ul;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long top = mask >> shift;
    return ((unsigned long)value * top / 255ul) << shift;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Pixel p = surface.PixelAt(block.left + x, block.top + y);
      XPutPixel(image, x, y,
                scale((p >> 16) & 255, visual->red_mask) | scale((p >> 8) & 255, visual->green_mask) |
                    scale(p & 255, visual->blue_mask));
    }
  XPutImage(desktop.display, ShownXid(window), TheGc(window->xid), image, 0, 0, toX, toY, unsigned(w), unsigned(h));
  XDestroyImage(image);
}

// Whether any pixel of row[from, to) is opaque.
bool AnyOpaque(const Pixel* row, int from, int to) { return from < to && plat::AnyOpaque(row + from, to - from); }

// The block inside `drawn` (surface coordinates) where the surface differs
// from what the X window shows, and whether the outline changed there: a
// mark changed inside the window's box, or a pixel outside it is opaque.
Rect ChangedBlock(const plat::Window* window, const Rect& drawn, bool* marksChanged) {
  const Bitmap& now = window->surface;
  const Bitmap& sent = window->presented;
  Rect box = BoxOf(window);
  Rect block{now.PixelWidth(), now.PixelHeight(), 0, 0};
  *marksChanged = false;
  Rect area = Intersection(drawn, {0, 0, now.PixelWidth(), now.PixelHeight()});
  if (Empty(area)) return block;
  int from = std::max(area.left, box.left), to = std::min(area.right, box.right);
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* a = &now.pixels[now.Index(0, y)];
    bool inBox = y >= box.top && y < box.bottom && from < to;
    // Outside the box every pixel was see-through when the box was placed.
    if (!*marksChanged)
      *marksChanged = inBox ? AnyOpaque(a, area.left, from) || AnyOpaque(a, to, area.right)
                            : AnyOpaque(a, area.left, area.right);
    if (!inBox) continue;
    const Pixel* b = &sent.pixels[std::size_t(y - box.top) * std::size_t(sent.width)] - box.left;
    if (std::memcmp(a + from, b + from, std::size_t(to - from) * sizeof(Pixel)) == 0) continue;
    int left = from, right = to;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    for (int x = left; x < right && !*marksChanged; ++x)
      if ((a[x] ^ b[x]) & plat::kOpaque) *marksChanged = true;
    block = {std::min(block.left, left), std::min(block.top, y), std::max(block.right, right), y + 1};
  }
  return block;
}

// Copies a block of the surface (surface coordinates, inside the box) into
// the copy of what the X window shows.
void CopyBlock(plat::Window* window, const Rect& block) {
  for (int y = block.top; y < block.bottom; ++y)
    std::memcpy(&window->presented.PixelAt(block.left - window->boxX, y - window->boxY),
                &window->surface.PixelAt(block.left, y), std::size_t(block.right - block.left) * sizeof(Pixel));
}

// A surface rebuilt at another size keeps its pixels where they were on the
// screen: when its opaque box still has the X window's size, the same
// outline and the same pixels, the X window only follows. Returns false when
// the window must be placed afresh; else adds what changed to `blocks`.
bool FollowsResized(plat::Window* window, plat::Blocks* blocks) {
  const Bitmap& now = window->surface;
  const Bitmap& sent = window->presented;
  Rect box = OpaqueBox(now);
  if (Empty(box) || box.right - box.left != sent.width || box.bottom - box.top != sent.height) return false;
  Rect block{now.PixelWidth(), now.PixelHeight(), 0, 0};
  for (int y = 0; y < sent.height; ++y) {
    const Pixel* a = &now.pixels[now.Index(box.left, box.top + y)];
    const Pixel* b = &sent.pixels[std::size_t(y) * std::size_t(sent.width)];
    if (std::memcmp(a, b, std::size_t(sent.width) * sizeof(Pixel)) == 0) continue;
    int left = 0, right = sent.width;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    for (int x = left; x < right; ++x)
      if ((a[x] ^ b[x]) & plat::kOpaque) return false;
    block = {std::min(block.left, box.left + left), std::min(block.top, box.top + y),
             std::max(block.right, box.left + right), box.top + y + 1};
  }
  bool shifted = box.left != window->boxX || box.top != window->boxY;
  window->boxX = box.left;
  window->boxY = box.top;
  if (shifted) PlaceCaret(window);
  FollowRect(window);
  if (!Empty(block)) {
    CopyBlock(window, block);
    plat::AddBlock(blocks, block);
  }
  return true;
}

// Returns true when the server was asked to change the window's geometry,
// shape or mapping (its exposures then are our own doing).
bool Present(plat::Window* window) {
  Desktop& desktop = TheDesktop();
  Display* display = desktop.display;
  int width = window->rect.right - window->rect.left, height = window->rect.bottom - window->rect.top;
  // Hidden, shrunk to nothing or full screen: no more flying.
  if (window->twinShown && (!window->shown || width <= 0 || height <= 0 || CoversMonitor(window)))
    DropTwin(window);
  // A shown window shrunk to nothing stays mapped with an empty shape: what
  // lies under it repaints, and compositors see no unmap and map again.
  if (window->shown && window->xMapped && (width <= 0 || height <= 0)) {
    if (window->shapeEmpty) return false;
    ClearShape(window->xid);
    window->shapeEmpty = true;
    window->shape.clear();
    window->xFresh = true;
    return true;
  }
  bool wanted = window->shown && width > 0 && height > 0;
  if (!wanted) {
    if (window->xMapped) {
      XUnmapWindow(display, window->xid);
      window->xMapped = false;
      window->resizeSerial = 0;
      window->heldWhole = false;
      window->mapRetryMs = 1000;
      window->viewable = false;
      window->xFresh = true;
      // X takes the focus from an unmapped window; a window shrunk to nothing
      // for a moment keeps it, so it goes back once the window shows again.
      if (desktop.focus == window) desktop.focusRequest = true;
      return true;
    }
    return false;
  }
  plat::Blocks drawn = window->drawn;
  for (plat::Dc* dc : window->dcsOut) plat::AddBlocks(&drawn, TakeDrawn(dc));
  window->drawn = {};
  // A window manager that is still starting may drop our map request and
  // the moves before it: a managed window that has not shown a while after
  // it was asked for is asked for again, geometry and all.
  if (desktop.managed && window->xMapped && !window->viewable && !window->frame &&
      std::int32_t(plat::TickCount() - window->mapAskedAt) > window->mapRetryMs) {
    window->xMapped = false;
    window->xGeometry = {};
    window->mapRetryMs = std::min(2 * window->mapRetryMs, 8000);
  }
  bool changed = false, whole = false;
  const Rect& was = window->placedFor;
  bool resized = width != was.right - was.left || height != was.bottom - was.top;
  if (window->xFresh || !window->xMapped || (resized && !window->presentedValid)) {
    // New, shown again, or resized with no copy to compare with: place the
    // X window afresh and send it all.
    Place(window);
    KeepCopy(window);
    window->placedFor = window->rect;
    // A window with nothing to show is mapped once it has: a compositor
    // may still draw its shadow, and a window manager maps and unmaps it
    // for nothing.
    if (!window->xMapped && window->shapeEmpty) return false;
    if (!window->xMapped) {
      XMapWindow(display, window->xid);
      window->xMapped = true;
      window->mapAskedAt = plat::TickCount();
      if (!desktop.managed) window->viewable = true;
    }
    window->xFresh = false;
    window->repair = window->screenShowsSurface ? drawn : plat::OneBlock(BoxOf(window));
    window->screenShowsSurface = false;
    whole = true;
    changed = true;
  } else {
    // Moved, resized or drawn on: the surface keeps its content where it
    // was on the screen, so only what differs from what was sent goes out.
    bool moved = !SameRect(window->rect, window->placedFor);
    window->placedFor = window->rect;
    bool marksChanged = false;
    plat::Blocks blocks;
    if (resized) {
      marksChanged = !FollowsResized(window, &blocks);
      changed = !marksChanged;
    } else if (window->presentedValid) {
      for (int i = 0; i < drawn.count; ++i) {
        bool marks = false;
        Rect block = ChangedBlock(window, drawn.rect[i], &marks);
        marksChanged = marksChanged || marks;
        if (Empty(block)) continue;
        CopyBlock(window, block);
        plat::AddBlock(&blocks, block);
      }
    } else {
      blocks = drawn;
      marksChanged = !KeepsUniformOutline(window, drawn);
    }
    if (marksChanged) {
      if (Place(window) || resized) {
        blocks = plat::OneBlock(BoxOf(window));
        whole = true;
      }
      KeepCopy(window);
      changed = true;
    } else if (moved && !resized) {
      // The X server keeps the window's pixels when it moves; what it had to
      // show anew comes back as exposures, repaired in the next pass.
      FollowRect(window);
      changed = true;
    }
    plat::AddBlocks(&window->repair, blocks);
  }
  // A full-screen window's pixels wait while the window manager has yet to
  // give it the monitor's size.
  if (window->resizeSerial && std::int32_t(plat::TickCount() - window->resizeAskedAt) < kResizeWaitMs &&
      !window->shapeEmpty) {
    window->heldWhole = window->heldWhole || whole;
    window->strip = {};
    return changed;
  }
  window->resizeSerial = 0;
  // Exposures before this request were made before the pixels went out, and
  // are answered by them; later ones (the window manager may resize or map
  // the window only now) are not.
  if (whole || window->heldWhole) window->sentWholeSerial = NextRequest(display);
  window->heldWhole = false;
  if (!window->shapeEmpty)
    for (int i = 0; i < window->repair.count; ++i) {
      Rect rest[4];
      int count = SendFromStrip(window, Intersection(window->repair.rect[i], BoxOf(window)), rest);
      for (int j = 0; j < count; ++j) SendPixels(window, rest[j]);
    }
  window->repair = {};
  window->strip = {};
  return changed;
}

// What the window covers on the X screen; empty when it
// shows nothing.
Rect Covered(const plat::Window* window) {
  return window->xMapped && !window->shapeEmpty ? window->xGeometry : Rect{0, 0, 0, 0};
}

// Where a window of ours went away or moved off, our other windows show
// again. Without a compositor the server keeps nothing there and reports an
// exposure, but only after this picture (and, when that window changed too,
// it is taken for an answer to its own change): those pixels go out now. A
// compositor keeps every window's pixels and needs none of this.
void RepairUncovered(const plat::Window* gone) {
  Desktop& desktop = TheDesktop();
  Rect parts[4];
  int count = Outside(gone->coveredBefore, Covered(gone), parts);
  for (plat::Window* other : desktop.windows) {
    if (other == gone || !other->xMapped || other->shapeEmpty) continue;
    for (int i = 0; i < count; ++i) {
      Rect area = Intersection(parts[i], other->xGeometry);
      if (Empty(area)) continue;
      Rect on = ToScreen(other->rect);
      SendPixels(other, {area.left - on.left, area.top - on.top, area.right - on.left, area.bottom - on.top});
    }
  }
}

}  // namespace

plat::Blocks TakeDrawn(plat::Dc* dc) {
  plat::Blocks drawn = dc->drawn;
  dc->drawn = {};
  return drawn;
}

void PresentAll() {
  Desktop& desktop = TheDesktop();
  if (!desktop.display) return;
  EndStepsBeforePresent();
  bool anyChanged = false;
  for (plat::Window* window : desktop.windows) {
    window->coveredBefore = Covered(window);
    window->changedNow = Present(window);
    anyChanged = anyChanged || window->changedNow;
  }
  if (anyChanged && !desktop.argb)
    for (const plat::Window* window : desktop.windows)
      if (window->changedNow && !Empty(window->coveredBefore)) RepairUncovered(window);
  if (desktop.focusRequest && MayComeForward() && desktop.focus && desktop.focus->viewable) {
    if (desktop.keyboard)
      ClaimKeyboard();  // its keys go to the focused window already
    else
      XSetInputFocus(desktop.display, desktop.focus->xid, RevertToParent, CurrentTime);
    desktop.focusRequest = false;
  }
  if (anyChanged) {
    // Exposures the server reports up to here answer our own changes; a
    // harmless request marks the point after which they come from others.
    unsigned long serial = NextRequest(desktop.display);
    XNoOp(desktop.display);
    for (plat::Window* window : desktop.windows) {
      if (window->changedNow) window->ownSerial = serial;
    }
  }
  FlushRequests();
}

// The part of an exposed area (surface pixels) that what was sent after the
// exposure does not cover: a large put goes out in bands of rows, and those
// the server took after it made the exposure show already.
Rect Unanswered(const plat::Window* window, Rect area, unsigned long serial) {
  const Rect& block = window->bandsBlock;
  if (area.left < block.left || area.right > block.right || area.bottom > block.bottom) return area;
  for (const plat::PutBand& band : window->bands)
    if (band.serial > serial) {
      area.bottom = std::min(area.bottom, std::max(band.top, area.top));
      break;
    }
  return area;
}

void OnExpose(const XExposeEvent& expose) {
  Desktop& desktop = TheDesktop();
  for (plat::Window* window : desktop.windows) {
    if (window->xid != expose.window && !(window->twinShown && IsTwinOf(window, expose.window))) continue;
    if (expose.serial < window->sentWholeSerial || !window->xMapped) return;
    int w = window->surface.PixelWidth(), h = window->surface.PixelHeight();
    int x = expose.x + window->boxX, y = expose.y + window->boxY;
    Rect area{std::max(x, 0), std::max(y, 0), std::min(x + expose.width, w), std::min(y + expose.height, h)};
    if (Empty(area)) return;
    Rect unanswered = Unanswered(window, area, expose.serial);
    if (!Empty(unanswered)) plat::AddBlock(&window->repair, unanswered);
    // Our own move showed part of the window anew: send those pixels again.
    if (expose.serial <= window->ownSerial || expose.serial == desktop.managerSerial) return;
    // Another window uncovered ours: the game is told too, as its repair
    // logic looks for exactly this (ReadEvents).
    window->exposedByOthers = true;
    window->exposedSerial = expose.serial;
    return;
  }
}

void OnConfigure(const XConfigureEvent& configure) {
  for (plat::Window* window : TheDesktop().windows) {
    if (configure.window != window->xid || !window->resizeSerial) continue;
    if (configure.serial >= window->resizeSerial && configure.width == window->resizeWidth &&
        configure.height == window->resizeHeight)
      window->resizeSerial = 0;
  }
}

// The present that sends a held picture comes with the next wake: the wait
// ends when the size arrives rather than a frame later.
int PixelsDueInMs(std::uint32_t now) {
  int due = -1;
  for (const plat::Window* window : TheDesktop().windows) {
    // Only what a present will send: a mapped window that shows something.
    if (!window->heldWhole || !window->xMapped || window->shapeEmpty) continue;
    const int left =
        window->resizeSerial ? std::max(0, kResizeWaitMs - std::int32_t(now - window->resizeAskedAt)) : 0;
    if (due < 0 || left < due) due = left;
  }
  return due;
}

void SendWhole(plat::Window* window) { SendPixels(window, BoxOf(window)); }

void DestroyXWindow(plat::Window* window) {
  Desktop& desktop = TheDesktop();
  if (window->xid) XDestroyWindow(desktop.display, window->xid);
  if (window->twin) XDestroyWindow(desktop.display, window->twin);
  window->twin = 0;
  window->twinShown = false;
  window->xid = 0;
  window->xMapped = false;
}

}  // namespace x11
