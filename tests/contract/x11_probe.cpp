// The contract's view of an X server with no window manager: the root
// window's pixels, and input sent to our windows as the server would deliver
// it (sent events: the hit test itself is the server's and the shape's).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>

#include "desktop_probe.h"
#include "platform/messages.h"
#include "platform/x11/x11_desktop.h"

namespace probe {

const char* const kBackend = "x11";
const unsigned kSettleMs = 60;

bool Start() {
  if (x11::TheDesktop().display) return true;
  if (!x11::OpenConnection(nullptr)) return false;
  std::atexit(x11::CloseConnection);
  return true;
}

plat::Pixel ScreenPixel(int x, int y) {
  x11::Desktop& desktop = x11::TheDesktop();
  XSync(desktop.display, False);
  XImage* image =
      XGetImage(desktop.display, desktop.root, x11::ToScreenX(x), x11::ToScreenY(y), 1, 1, AllPlanes, ZPixmap);
  if (!image) return plat::kSeeThrough;
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return plat::kOpaque | plat::Pixel(pixel & 0xFFFFFFul);
}

namespace {

void SendButton(plat::Window* window, int x, int y, bool down) {
  x11::Desktop& desktop = x11::TheDesktop();
  XEvent event{};
  XButtonEvent& button = event.xbutton;
  button.type = down ? ButtonPress : ButtonRelease;
  button.display = desktop.display;
  button.window = window->xid;
  button.root = desktop.root;
  button.x_root = x11::ToScreenX(window->rect.left + x);
  button.y_root = x11::ToScreenY(window->rect.top + y);
  button.button = Button1;
  button.state = down ? 0 : Button1Mask;  // the state before the event
  button.same_screen = True;
  XSendEvent(desktop.display, window->xid, False, down ? ButtonPressMask : ButtonReleaseMask, &event);
}

}  // namespace

void Click(plat::Window* window, int x, int y) {
  SendButton(window, x, y, true);
  SendButton(window, x, y, false);
  XFlush(x11::TheDesktop().display);
}

void PressKey(plat::Window* window, int virtualKey) {
  x11::Desktop& desktop = x11::TheDesktop();
  KeySym keysym = virtualKey == plat::KeyLeft     ? XK_Left
                  : virtualKey == plat::KeyEscape ? XK_Escape
                                                  : KeySym(virtualKey);
  XEvent event{};
  XKeyEvent& key = event.xkey;
  key.type = KeyPress;
  key.display = desktop.display;
  key.window = window->xid;
  key.root = desktop.root;
  key.keycode = XKeysymToKeycode(desktop.display, keysym);
  key.same_screen = True;
  XSendEvent(desktop.display, window->xid, False, KeyPressMask, &event);
  XFlush(desktop.display);
}

}  // namespace probe
