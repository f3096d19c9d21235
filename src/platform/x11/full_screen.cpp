// The full-screen display as the window manager sees it: a managed window
// that covers the whole monitor is told to be full screen. Window managers
// keep such a window in their own layer, over their panels and guard windows,
// while it has the focus, and place it on the monitor exactly; a plain window
// of the monitor's size may be pushed aside to clear a title bar's room.
#include <X11/Xatom.h>

#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

void TellWindowManager(plat::Window* window, bool fullScreen) {
  Desktop& desktop = TheDesktop();
  Atom state = AtomNamed("_NET_WM_STATE"), full = AtomNamed("_NET_WM_STATE_FULLSCREEN");
  // Read when the window is mapped: the ball's window has no other state.
  if (fullScreen)
    XChangeProperty(desktop.display, window->xid, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&full), 1);
  else
    XDeleteProperty(desktop.display, window->xid, state);
  // A window already managed changes its state by asking.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window->xid;
  event.xclient.message_type = state;
  event.xclient.format = 32;
  event.xclient.data.l[0] = fullScreen ? 1 : 0;  // add, remove
  event.xclient.data.l[1] = long(full);
  event.xclient.data.l[3] = 1;  // from an application
  XSendEvent(desktop.display, desktop.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

bool CoversMonitor(const plat::Window* window) {
  Desktop& desktop = TheDesktop();
  if (!desktop.managed) return false;
  plat::Rect on = ToScreen(window->rect);
  const XRectangle& m = desktop.monitor;
  return on.left == m.x && on.top == m.y && on.right == m.x + m.width && on.bottom == m.y + m.height;
}

void SetFullScreen(plat::Window* window, bool fullScreen) {
  window->fullScreen = fullScreen;
  TellWindowManager(window, fullScreen);
}

}  // namespace x11
