// The frozen desktop: a still copy of the screen under a window, taken from
// the root window while none of our windows shows there, at the screen's own
// resolution (the surface's pixels are the screen's).
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"

namespace plat {

using x11::TheDesktop;

namespace {

// A window manager copies a managed window's shape to its frame when it
// gets to it; until then the frame still shows there. Waits for that, a
// moment at most.
void WaitForFramesEmptied(Display* display) {
  std::uint32_t until = TickCount() + 500;
  for (Window* other : TheDesktop().windows) {
    if (!other->xMapped || !other->shapeEmpty) continue;
    ::Window frame = other->frame;
    if (!frame) continue;
    while (std::int32_t(until - TickCount()) > 0) {
      int count = 0, ordering = 0;
      XRectangle* rects = XShapeGetRectangles(display, frame, ShapeBounding, &count, &ordering);
      bool shows = x11::ShapeShows(rects, count);
      if (rects) XFree(rects);
      if (!shows) break;
      SleepMs(5);
    }
  }
}

// The root's 0x??RRGGBB pixels as opaque ones, eight at a time: the rows
// never overlap, and saying so lets each eight go as vectors (a full screen
// is millions of pixels).
void OpaqueRow(Pixel* __restrict to, const std::uint32_t* __restrict from, int n) {
  int x = 0;
  for (; x + 8 <= n; x += 8)
    for (int k = 0; k < 8; ++k) to[x + k] = from[x + k] | kOpaque;
  for (; x < n; ++x) to[x] = from[x] | kOpaque;
}

}  // namespace

void FreezeDesktopUnder(Window* window) {
  auto& desktop = TheDesktop();
  if (!window || !window->alive) return;
  ForgetTiles(&window->kept);  // its content is the desktop's now
  Display* display = desktop.display;
  Rect r = x11::ToScreen(window->rect);
  // Our own pixels must not be in the copy: take away those that show there,
  // and give the desktop a moment to repaint under them. An empty shape does
  // that and keeps the windows mapped, so that the window manager neither
  // restacks nor refocuses them.
  bool tookAway = false;
  for (Window* other : desktop.windows) {
    if (!other->xMapped || other->shapeEmpty) continue;
    if (other->twinShown) {
      // Its twin goes; the window itself shows nothing already.
      x11::DropTwin(other);
      tookAway = true;
      continue;
    }
    const Rect& o = other->xGeometry;
    if (o.left >= r.right || r.left >= o.right || o.top >= r.bottom || r.top >= o.bottom) continue;
    x11::ClearShape(other->xid);
    other->shapeEmpty = true;
    other->shape.clear();
    other->xFresh = true;
    tookAway = true;
  }
  XSync(display, False);
  if (tookAway && desktop.managed) WaitForFramesEmptied(display);
  if (tookAway) {
    std::uint32_t until = TickCount() + 60;
    while (std::int32_t(TickCount() - until) < 0) {
      x11::PollConnection(int(until - TickCount()));
      x11::ReadEvents();
    }
  }
  Bitmap& surface = window->surface;
  int screenW = DisplayWidth(display, desktop.screen), screenH = DisplayHeight(display, desktop.screen);
  int left = std::max(r.left, 0), top = std::max(r.top, 0);
  int right = std::min(r.right, screenW), bottom = std::min(r.bottom, screenH);
  window->drawn = OneBlock({0, 0, surface.PixelWidth(), surface.PixelHeight()});
  // Off the screen: black. The screen's part is written below.
  if (left != r.left || top != r.top || right != r.right || bottom != r.bottom)
    std::fill(surface.pixels.begin(), surface.pixels.end(), kOpaque);
  if (right <= left || bottom <= top) return;
  const Visual* visual = desktop.visual;
  auto channel = [](unsigned long value, unsigned long mask) {
    if (!mask) return 0u;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long top = mask >> shift;
    return unsigned(((value & mask) >> shift) * 255ul / top);
  };
  // Read in bands of about a megabyte: a whole large screen at once would
  // hold the reply twice over (the connection's copy and the image's).
  int bandRows = std::max(1, (1 << 20) / (4 * (right - left)));
  x11::SharedBand shared;
  for (int bandTop = top; bandTop < bottom; bandTop += bandRows) {
    int rows = std::min(bandRows, bottom - bandTop);
    XImage* image = nullptr;
    // The first band goes over the socket: where the root holds no picture
    // (XWayland) that request fails, while a shared-memory read would bring
    // back black.
    if (bandTop == top + bandRows)
      x11::MakeSharedBand(&shared, desktop.visual, DefaultDepth(display, desktop.screen), right - left, bandRows);
    if (shared.image) {
      shared.image->height = rows;
      if (XShmGetImage(display, desktop.root, shared.image, left, bandTop, AllPlanes))
        image = shared.image;
      else
        x11::FreeSharedBand(&shared);  // read the rest over the socket
    }
    if (!image)
      image = XGetImage(display, desktop.root, left, bandTop, unsigned(right - left), unsigned(rows), AllPlanes,
                        ZPixmap);
    if (!image) {
      // Under XWayland the root window holds no picture of the desktop (the
      // request fails): the window lets the live desktop show through instead.
      std::fill(surface.pixels.begin(), surface.pixels.end(), kSeeThrough);
      static bool told = false;
      if (!told) std::fputs("dunkadoo: the desktop cannot be read; the live desktop shows through instead\n", stderr);
      told = true;
      return;
    }
    for (int y = 0; y < rows; ++y) {
      Pixel* row = &surface.PixelAt(left - r.left, bandTop + y - r.top);
      if (desktop.rootDirect && image->bits_per_pixel == 32) {
        OpaqueRow(row, reinterpret_cast<const std::uint32_t*>(image->data + std::size_t(y) * image->bytes_per_line),
                  right - left);
      } else {
        for (int x = 0; x < right - left; ++x) {
          unsigned long value = XGetPixel(image, x, y);
          row[x] = kOpaque | (channel(value, visual->red_mask) << 16) | (channel(value, visual->green_mask) << 8) |
                   channel(value, visual->blue_mask);
        }
      }
    }
    if (image != shared.image) XDestroyImage(image);
  }
  x11::FreeSharedBand(&shared);
  // Without a compositor the window, mapped over the screen it copied, shows
  // that screen until drawn on: the copy need not go back to the server. Not
  // so in a window manager's frame, which paints itself first.
  std::string manager = "_NET_WM_CM_S" + std::to_string(desktop.screen);
  bool composited = XGetSelectionOwner(display, x11::AtomNamed(manager.c_str())) != None;
  if (!composited && !desktop.managed && left == r.left && top == r.top && right == r.right && bottom == r.bottom) {
    window->drawn = {};
    window->screenShowsSurface = true;
  }
}

}  // namespace plat
