// Helpers of the X11 backend checks: drawing into a window, letting the
// backend run, and reading the screen back.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "platform/x11/x11_desktop.h"

inline void Fill(plat::Window* window, int left, int top, int right, int bottom, plat::Colour colour) {
  plat::Dc* dc = plat::GetWindowDc(window);
  plat::FillBox(dc, left, top, right, bottom, colour);
  plat::ReleaseWindowDc(window, dc);
}

// Messages, presentations and events until nothing changes any more.
inline void Settle() {
  for (int i = 0; i < 10; ++i) {
    plat::Message message;
    while (plat::PeekMsg(&message)) {
      plat::TakeMsg(&message);
      plat::DispatchMsg(message);
    }
    plat::WaitForMessage(20);
  }
}

// The screen's pixel at (x, y) of the game's coordinates.
inline unsigned long ScreenRgb(int x, int y) {
  x11::Desktop& desktop = x11::TheDesktop();
  XImage* image =
      XGetImage(desktop.display, desktop.root, x11::ToScreenX(x), x11::ToScreenY(y), 1, 1, AllPlanes, ZPixmap);
  if (!image) return ~0ul;
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel & 0xFFFFFFul;
}

inline unsigned long Rgb(plat::Colour c) { return (unsigned long)(c.r << 16 | c.g << 8 | c.b); }
