// Puts the test wallpaper on the root window of $DISPLAY, where desktops and
// compositors look for it (_XROOTPMAP_ID), and leaves it there.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "wallpaper.h"

// Draws WallpaperRgb for each screen pixel into a client-side image, uploads it to a screen-sized
// pixmap, then makes that pixmap the root's background and publishes its id. shot_check compares
// against the same function at the same coordinates.
int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("set_wallpaper: no display\n", stderr);
    return 1;
  }
  int screen = DefaultScreen(display);
  ::Window root = RootWindow(display, screen);
  int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
  Pixmap pixmap =
      XCreatePixmap(display, root, unsigned(width), unsigned(height), unsigned(DefaultDepth(display, screen)));
  // With a stride of 0, Xlib works out bytes_per_line from the width and the 32-bit padding; the
  // buffer can only be sized afterwards.
  XImage* image = XCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                               ZPixmap, 0, nullptr, unsigned(width), unsigned(height), 32, 0);
  image->data = static_cast<char*>(std::malloc(std::size_t(image->bytes_per_line) * std::size_t(height)));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) XPutPixel(image, x, y, WallpaperRgb(x, y));
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, unsigned(width), unsigned(height));
  // Frees the malloc'd pixel buffer too, so it must follow the upload.
  XDestroyImage(image);
  XFreeGC(display, gc);
  XSetWindowBackgroundPixmap(display, root, pixmap);
  // Setting a background repaints nothing by itself; clearing makes it show.
  XClearWindow(display, root);
  for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"})
    XChangeProperty(display, root, XInternAtom(display, name, False), XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pixmap), 1);
  // Otherwise the server would free the pixmap at disconnect, leaving both properties naming a
  // dead id.
  XSetCloseDownMode(display, RetainPermanent);  // the pixmap outlives us
  XCloseDisplay(display);
  return 0;
}
