// The pointer: its position, its shape over our windows, and the caret.
#include <X11/Xutil.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"
#include "resources/resources.h"

namespace x11 {

namespace {

// A two-colour X cursor from a cursor resource: dark pixels black, light
// ones white, see-through ones transparent.
::Cursor MakeCursor(const res::Cursor& cursor) {
  Desktop& desktop = TheDesktop();
  const plat::Bitmap& image = *cursor.image;
  const int width = image.PixelWidth(), height = image.PixelHeight();
  // Bitmap rows are padded to whole bytes: a width of 33 gives 5 bytes a row.
  int rowBytes = (width + 7) / 8;
  std::vector<char> source(std::size_t(rowBytes) * std::size_t(height)), mask(source.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      plat::Pixel p = image.PixelAt(x, y);
      if (!plat::IsOpaque(p)) continue;
      // The weights 3, 6 and 1 add up to 10, so the result stays within 0 to 255: pure red gives
      // 76 and turns black, pure green gives 153 and turns white.
      int luminance = (int((p >> 16) & 255) * 3 + int((p >> 8) & 255) * 6 + int(p & 255)) / 10;
      std::size_t at = std::size_t(y) * std::size_t(rowBytes) + std::size_t(x / 8);
      // XCreateBitmapFromData takes the lowest bit as the leftmost pixel, so x = 10 is bit 2 of
      // the row's byte 1.
      char bit = char(1 << (x % 8));
      mask[at] |= bit;
      // A set source bit takes the foreground colour, passed as black below; a bit set in the mask
      // alone shows the white background.
      if (luminance < 128) source[at] |= bit;
    }
  Pixmap sourceMap =
      XCreateBitmapFromData(desktop.display, desktop.root, source.data(), unsigned(width), unsigned(height));
  Pixmap maskMap = XCreateBitmapFromData(desktop.display, desktop.root, mask.data(), unsigned(width), unsigned(height));
  XColor black{}, white{};
  white.red = white.green = white.blue = 0xFFFF;
  ::Cursor made = XCreatePixmapCursor(desktop.display, sourceMap, maskMap, &black, &white,
                                      unsigned(cursor.hotX * image.scale), unsigned(cursor.hotY * image.scale));
  // The server allows both pixmaps to be freed once the cursor exists.
  XFreePixmap(desktop.display, sourceMap);
  XFreePixmap(desktop.display, maskMap);
  return made;
}

// The one caret, a small child window of the game window it blinks in. An xid of 0 means there is
// none, and the functions below then leave it alone.
struct Caret {
  plat::Window* window = nullptr;
  ::Window xid = 0;
  int x = 0, y = 0, width = 0, height = 0;  // in the surface's pixels
  bool shown = false;                       // wanted
  bool on = false;                          // mapped at this moment of the blink
  // Tick count at which the caret next flips; meaningful only while shown is set.
  std::uint32_t nextBlink = 0;
};

Caret& TheCaret() {
  static Caret caret;
  return caret;
}

constexpr std::uint32_t kBlinkMs = 530;

// One colour of the window visual, opaque in an ARGB window.
unsigned long VisualPixel(plat::Pixel p) {
  const Desktop& desktop = TheDesktop();
  auto scale = [](unsigned value, unsigned long mask) {
    // An empty mask would keep the search for its lowest bit below from ending.
    if (!mask) return 0ul;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // Scales 0..255 to the mask's own range: for mask 0xF800 the shift is 11 and the range 31, so
    // 128 becomes 15 and lands as 0x7800.
    return ((unsigned long)value * (mask >> shift) / 255ul) << shift;
  };
  const Visual* visual = desktop.windowVisual;
  return (desktop.argb ? 0xFF000000ul : 0ul) | scale((p >> 16) & 255, visual->red_mask) |
         scale((p >> 8) & 255, visual->green_mask) | scale(p & 255, visual->blue_mask);
}

// Fills the caret's window with the inverse of the surface pixels it covers,
// so the caret shows on the black name field and over letters alike.
void PaintCaret(const Caret& caret) {
  Desktop& desktop = TheDesktop();
  const plat::Bitmap& surface = caret.window->surface;
  XImage* image = XCreateImage(desktop.display, desktop.windowVisual, unsigned(desktop.windowDepth), ZPixmap, 0,
                               nullptr, unsigned(caret.width), unsigned(caret.height), 32, 0);
  if (!image) return;
  // XDestroyImage releases this buffer with the image, so it must come from malloc and is not
  // freed here.
  image->data = static_cast<char*>(std::malloc(std::size_t(image->bytes_per_line) * std::size_t(caret.height)));
  for (int y = 0; y < caret.height; ++y)
    for (int x = 0; x < caret.width; ++x) {
      const int sx = caret.x + x, sy = caret.y + y;
      const bool inside = sx >= 0 && sy >= 0 && sx < surface.PixelWidth() && sy < surface.PixelHeight();
      const plat::Pixel under = inside ? surface.PixelAt(sx, sy) : plat::kSeeThrough;
      XPutPixel(image, x, y, VisualPixel(~under & 0x00FFFFFFu));
    }
  GC gc = XCreateGC(desktop.display, caret.xid, 0, nullptr);
  XPutImage(desktop.display, caret.xid, gc, image, 0, 0, 0, 0, unsigned(caret.width), unsigned(caret.height));
  XFreeGC(desktop.display, gc);
  XDestroyImage(image);
}

void SetCaretOn(bool on) {
  Caret& caret = TheCaret();
  Desktop& desktop = TheDesktop();
  if (!caret.xid || caret.on == on || !caret.window || !caret.window->alive) return;
  caret.on = on;
  if (on) {
    // Mapping goes first: what is drawn into an unmapped window is lost.
    XMapRaised(desktop.display, caret.xid);
    PaintCaret(caret);
  } else {
    XUnmapWindow(desktop.display, caret.xid);
    // The parent has no background: put our own pixels back under the caret.
    plat::AddBlock(&caret.window->repair, {caret.x, caret.y, caret.x + caret.width, caret.y + caret.height});
  }
  // The exposure this causes is our own doing, not damage.
  caret.window->ownSerial = NextRequest(desktop.display);
  // Uses up the serial just recorded, so that it marks a point right after the map or unmap and
  // not some later drawing request.
  XNoOp(desktop.display);
}

}  // namespace

void TendCaret(std::uint32_t now) {
  Caret& caret = TheCaret();
  if (!caret.xid || !caret.shown) return;
  // The signed difference survives the tick count's wrap: with nextBlink at 5 and now at
  // 0xFFFFFFF0 it is -21, so the flip still waits.
  if (std::int32_t(now - caret.nextBlink) < 0) return;
  SetCaretOn(!caret.on);
  // Counted from now, not from the missed time, so a late pass flips once and does not race to
  // catch up.
  caret.nextBlink = now + kBlinkMs;
}

// The X window begins at boxX, boxY of the surface, so a caret at 120 with boxX 100 sits at 20 in
// its parent. Has to run again whenever that box moves.
void PlaceCaret(const plat::Window* window) {
  Caret& caret = TheCaret();
  if (caret.xid && caret.window == window)
    XMoveWindow(TheDesktop().display, caret.xid, caret.x - window->boxX, caret.y - window->boxY);
}

// Bounds the sleep in PollConnection: -1 sets no limit, 0 means a flip is overdue.
int CaretDueInMs(std::uint32_t now) {
  Caret& caret = TheCaret();
  if (!caret.xid || !caret.shown) return -1;
  std::int32_t ahead = std::int32_t(caret.nextBlink - now);
  return ahead > 0 ? int(ahead) : 0;
}

}  // namespace x11

namespace plat {

using x11::TheDesktop;

void GetPointerPos(int* x, int* y) {
  auto& desktop = TheDesktop();
  ::Window rootReturn, child;
  int rootX = 0, rootY = 0, winX, winY;
  unsigned mask;
  XQueryPointer(desktop.display, desktop.root, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
  *x = x11::ToGameX(rootX);
  *y = x11::ToGameY(rootY);
}

void SetPointerShape(const char* cursorName) {
  // Cursors are made once per name and kept; a name that finds no resource is not stored and is
  // looked up again next time.
  static std::map<std::string, ::Cursor> made;
  auto& desktop = TheDesktop();
  ::Cursor cursor = 0;
  if (cursorName) {
    auto found = made.find(cursorName);
    if (found != made.end()) {
      cursor = found->second;
    } else if (const res::Cursor* resource = res::FindCursor(cursorName); resource && resource->image) {
      cursor = made[cursorName] = x11::MakeCursor(*resource);
    }
  }
  // With no name or no image the cursor stays 0, which makes the windows take their parent's
  // pointer.
  if (cursor == desktop.cursor) return;
  desktop.cursor = cursor;
  for (Window* window : desktop.windows) {
    XDefineCursor(desktop.display, window->xid, cursor);
    if (window->twin) XDefineCursor(desktop.display, window->twin, cursor);
  }
}

void CreateCaret(Window* window, int width, int height) {
  // Comes before the checks, so a call with a dead window or an empty size still removes the old
  // caret.
  DestroyCaret();
  if (!window || !window->alive || width <= 0 || height <= 0) return;
  auto& desktop = TheDesktop();
  x11::Caret& caret = x11::TheCaret();
  XSetWindowAttributes attributes{};
  // No background: the caret's pixels are put in whenever it shows.
  attributes.background_pixmap = None;
  caret.width = width * desktop.scale;
  caret.height = height * desktop.scale;
  caret.xid =
      XCreateWindow(desktop.display, window->xid, -window->boxX, -window->boxY, unsigned(caret.width),
                    unsigned(caret.height), 0, CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap, &attributes);
  caret.window = window;
  caret.x = caret.y = 0;
  // The window starts unmapped; nothing appears until ShowCaret sets a blink time and TendCaret
  // acts on it.
  caret.shown = caret.on = false;
}

void MoveCaret(int x, int y) {
  x11::Caret& caret = x11::TheCaret();
  if (!caret.xid) return;
  // Hide before the position changes: the repair block is taken from caret.x and caret.y and must
  // cover the old place.
  if (caret.on) x11::SetCaretOn(false);
  caret.x = x * TheDesktop().scale;
  caret.y = y * TheDesktop().scale;
  x11::PlaceCaret(caret.window);
  caret.nextBlink = TickCount();  // shows at once where it went
}

void ShowCaret(bool show) {
  x11::Caret& caret = x11::TheCaret();
  if (!caret.xid || caret.shown == show) return;
  caret.shown = show;
  if (show) {
    caret.nextBlink = TickCount();
  } else {
    // TendCaret ignores a caret that is not wanted, so one caught in its lit phase has to be
    // unmapped here.
    x11::SetCaretOn(false);
  }
}

void DestroyCaret() {
  x11::Caret& caret = x11::TheCaret();
  if (!caret.xid) return;
  // Hiding needs the xid and the window, so it precedes the reset; it queues the repair of the
  // pixels underneath.
  x11::SetCaretOn(false);
  XDestroyWindow(TheDesktop().display, caret.xid);
  caret = x11::Caret{};
}

}  // namespace plat
