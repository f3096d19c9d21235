// Scrolling strips: the rows of a picture that a strip of a window shows
// step after step are kept in a pixmap on the X server, so that a step goes
// out as one copy made there (a 28-byte request) rather than as the strip's
// pixels. A copy is made only where the surface holds exactly what the
// pixmap holds, so the screen always shows the surface.
//
// While the game sleeps, the steps can also be made by the server itself:
// they are queued ahead on a connection of their own, each a wait for the
// server's clock (SYNC's SERVERTIME counter) and the step's fill and copy.
// Ending them kills that connection's client from the game's connection, so
// no queued step lands after what the game sends next.
#include <X11/Xutil.h>
#include <X11/extensions/sync.h>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/draw/dc.h"
#include "platform/draw/row_marks.h"
#include "platform/services.h"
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
  const Pixel* top = &surface.PixelAt(block.left, block.top);
  if (!plat::AllSame(top, std::size_t(surface.PixelWidth()), block.right - block.left, block.bottom - block.top))
    return false;
  const Pixel first = top[0];
  Display* display = TheDesktop().display;
  XSetForeground(display, StripGc(), ServerPixel(first));
  XFillRectangle(display, ShownXid(window), StripGc(), block.left - window->boxX, block.top - window->boxY,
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
  XCopyArea(TheDesktop().display, kept.pixmap, ShownXid(window), StripGc(), in.left + window->stripX,
            in.top + window->stripY, unsigned(in.right - in.left), unsigned(in.bottom - in.top), in.left - window->boxX,
            in.top - window->boxY);
  Rect parts[4];
  int count = plat::Outside(block, in, parts), left = 0;
  for (int i = 0; i < count; ++i)
    if (!FillIfSolid(window, parts[i])) rest[left++] = parts[i];
  return left;
}

namespace {

// Steps queued on the server.
struct QueuedSteps {
  xcb_connection_t* connection = nullptr;
  std::uint32_t gc = 0;  // made by that connection: its client is the one to kill
  ::Window xid = 0;  // the window they draw in
  Rect area;         // surface pixels the steps draw
  bool cut = false;  // a present ended them before the game did
};

QueuedSteps& Queued() {
  static QueuedSteps queued;
  return queued;
}

// SYNC's major opcode and the server's millisecond counter; 0 without them.
struct ServerClock {
  int opcode = 0;
  XSyncCounter counter = 0;
};

const ServerClock& Clock() {
  static ServerClock clock;
  static bool looked = false;
  if (looked) return clock;
  looked = true;
  Display* display = TheDesktop().display;
  int opcode = 0, events = 0, errors = 0, major = 0, minor = 0, count = 0;
  if (!XQueryExtension(display, "SYNC", &opcode, &events, &errors) || !XSyncQueryExtension(display, &events, &errors) ||
      !XSyncInitialize(display, &major, &minor))
    return clock;
  XSyncSystemCounter* counters = XSyncListSystemCounters(display, &count);
  for (int i = 0; i < count; ++i)
    if (std::strcmp(counters[i].name, "SERVERTIME") == 0) clock = {opcode, counters[i].counter};
  if (counters) XSyncFreeSystemCounterList(counters);
  return clock;
}

// The server's clock minus ours, in ms; false when it cannot be read.
bool ClockOffset(const ServerClock& clock, std::int64_t* offset) {
  XSyncValue value;
  if (!XSyncQueryCounter(TheDesktop().display, clock.counter, &value)) return false;
  std::int64_t server = (std::int64_t(XSyncValueHigh32(value)) << 32) | XSyncValueLow32(value);
  *offset = server - std::int64_t(plat::TickCount());
  return true;
}

// SYNC's Await for one condition: the counter at least `due`, with no
// CounterNotify event (the threshold is one no difference reaches).
void AwaitClock(xcb_connection_t* connection, const ServerClock& clock, std::int64_t due) {
  std::uint32_t request[8] = {
      0,  // the opcodes and the length, below
      std::uint32_t(clock.counter),
      0,  // absolute
      std::uint32_t(std::uint64_t(due) >> 32),
      std::uint32_t(due & 0xFFFFFFFF),
      2,  // positive comparison
      0x7FFFFFFF,
      0xFFFFFFFF};
  auto* bytes = reinterpret_cast<std::uint8_t*>(request);
  bytes[0] = std::uint8_t(clock.opcode);
  bytes[1] = 7;  // Await
  std::uint16_t words = 8;
  std::memcpy(bytes + 2, &words, sizeof words);
  iovec parts[3];  // xcb uses the two before the request
  parts[2].iov_base = request;
  parts[2].iov_len = sizeof request;
  xcb_protocol_request_t kind{1, nullptr, 0, 1};
  xcb_send_request(connection, XCB_REQUEST_RAW, parts + 2, &kind);
}

void Disconnect(QueuedSteps& queued) {
  if (queued.connection) xcb_disconnect(queued.connection);
  queued.connection = nullptr;
  queued.xid = 0;
}

plat::Window* WindowWithXid(::Window xid) {
  for (plat::Window* window : TheDesktop().windows)
    if (window->xid == xid) return window;
  return nullptr;
}

}  // namespace

bool QueueSteps(plat::Window* window, const Rect& area, const plat::Dc* src, int sy, plat::Colour fill,
                std::uint32_t firstTick, std::uint32_t stepMs, const plat::StripStep* steps, int count) {
  Desktop& desktop = TheDesktop();
  EndSteps();
  // Not beside the keyboard window (XWayland): getting the keyboard back
  // after another program had it missed keys while the game slept.
  if (!desktop.display || desktop.keyboard || !desktop.directPixels || !window || !window->xid || !window->xMapped ||
      window->twinShown || !src || !src->picture || count <= 0)
    return false;
  const ServerClock& clock = Clock();
  const plat::Bitmap& from = *src->picture;
  const int n = window->surface.scale;
  if (!clock.counter || from.scale != n) return false;
  // In physical pixels: the area, which the X window must hold whole, and
  // the rows the steps copy, which the server must hold.
  Rect physical{area.left * n, area.top * n, area.right * n, area.bottom * n};
  Rect xWindow{window->boxX, window->boxY, window->boxX + window->xGeometry.right - window->xGeometry.left,
               window->boxY + window->xGeometry.bottom - window->xGeometry.top};
  int top = sy * n, bottom = top + (area.bottom - area.top) * n;
  Rect inside = plat::Intersection(physical, xWindow);
  if (plat::IsEmptyRect(physical) || inside.left != physical.left || inside.top != physical.top ||
      inside.right != physical.right || inside.bottom != physical.bottom || top < 0 || bottom > from.PixelHeight())
    return false;
  KeptRows& kept = Kept();
  Rect rows{0, top, from.PixelWidth(), bottom};
  if (kept.source != &from || kept.top != top || kept.height != bottom - top || kept.width != from.PixelWidth() ||
      !SameRows(kept, from, rows))
    KeepRows(from, top, bottom);
  // The window shows its surface and the server holds the rows before the
  // first step; the round trip also reads the server's clock.
  PresentAll();
  std::int64_t offset = 0;
  if ((!kept.sent && !Upload(kept)) || !ClockOffset(clock, &offset)) return false;
  QueuedSteps& queued = Queued();
  queued.connection = xcb_connect(DisplayString(desktop.display), nullptr);
  if (xcb_connection_has_error(queued.connection)) {
    Disconnect(queued);
    return false;
  }
  xcb_connection_t* connection = queued.connection;
  queued.gc = xcb_generate_id(connection);
  std::uint32_t values[2] = {std::uint32_t(ServerPixel(plat::OpaquePixel(fill))), 0};
  xcb_create_gc(connection, queued.gc, std::uint32_t(window->xid), XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES,
                values);
  // The server has made the GC before any kill names it.
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  const int areaWidth = area.right - area.left;
  const auto height = std::uint16_t(bottom - top);
  const std::int16_t y = std::int16_t(physical.top - window->boxY);
  for (int i = 0; i < count; ++i) {
    AwaitClock(connection, clock, std::int64_t(firstTick) + std::int64_t(i) * std::int64_t(stepMs) + offset);
    int width = std::clamp(steps[i].width, 0, areaWidth), left = area.right - width;
    if (width < areaWidth) {
      xcb_rectangle_t band{std::int16_t(physical.left - window->boxX), y, std::uint16_t((areaWidth - width) * n),
                           height};
      xcb_poly_fill_rectangle(connection, std::uint32_t(window->xid), queued.gc, 1, &band);
    }
    // As Blit, only the source's columns that exist are copied.
    int first = std::max(steps[i].sx, 0), end = std::min(steps[i].sx + width, from.width);
    if (end > first)
      xcb_copy_area(connection, std::uint32_t(kept.pixmap), std::uint32_t(window->xid), queued.gc,
                    std::int16_t(first * n), 0, std::int16_t((left + first - steps[i].sx) * n - window->boxX), y,
                    std::uint16_t((end - first) * n), height);
  }
  if (xcb_flush(connection) <= 0 || xcb_connection_has_error(connection)) {
    Disconnect(queued);
    return false;
  }
  queued.xid = window->xid;
  queued.area = physical;
  queued.cut = false;
  return true;
}

void EndSteps() {
  QueuedSteps& queued = Queued();
  if (!queued.connection) return;
  Display* display = TheDesktop().display;
  // The kill comes before anything the game sends next on its connection.
  XKillClient(display, queued.gc);
  XFlush(display);
  if (plat::Window* window = WindowWithXid(queued.xid)) plat::AddBlock(&window->repair, queued.area);
  Disconnect(queued);
}

void EndStepsBeforePresent() {
  QueuedSteps& queued = Queued();
  if (!queued.connection) return;
  plat::Window* window = WindowWithXid(queued.xid);
  if (window && window->drawn.count == 0 && window->repair.count == 0 && !window->xFresh && window->xMapped) return;
  EndSteps();
  queued.cut = true;
}

bool StepsCut() { return Queued().cut; }

bool StepsQueued() { return Queued().connection != nullptr; }

}  // namespace x11

namespace plat {

void BlitStrip(Dc* windowDc, int x, int y, int w, int h, const Dc* src, int sx, int sy) {
  Blit(windowDc, x, y, w, h, src, sx, sy, Rop::Copy);
  x11::NoteStrip(windowDc, x, y, w, h, src, sx, sy);
}

bool QueueStripSteps(Window* window, const Rect& area, const Dc* src, int sy, Colour fill, std::uint32_t firstTick,
                     std::uint32_t stepMs, const StripStep* steps, int count) {
  return x11::QueueSteps(window, area, src, sy, fill, firstTick, stepMs, steps, count);
}

void EndStripSteps() {
  x11::EndSteps();
  x11::Queued().cut = false;
}

}  // namespace plat
