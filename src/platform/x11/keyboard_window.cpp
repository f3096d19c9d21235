// The keyboard under XWayland. A Wayland compositor hands the keyboard only
// to the windows its window manager manages, never to override-redirect
// ones, and setting the X focus does not change its mind. So beside our
// override-redirect windows the game keeps a managed window of one
// invisible pixel off the screen: the compositor gives it the keyboard when
// it is mapped, and its keys go to the game's focused window. When another
// program has taken the keyboard and the player comes back to the game, the
// window is mapped anew, which is what makes the compositor give it back.
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/shape.h>
#include <unistd.h>

#include <cstring>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

// XWayland names its outputs XWAYLAND0, XWAYLAND1, ...
bool OnXWayland(Display* display, ::Window root) {
  int eventBase, errorBase;
  if (!XRRQueryExtension(display, &eventBase, &errorBase)) return false;
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (!resources) return false;
  bool found = false;
  for (int i = 0; i < resources->noutput && !found; ++i) {
    XRROutputInfo* output = XRRGetOutputInfo(display, resources, resources->outputs[i]);
    found = output && output->name && std::strncmp(output->name, "XWAYLAND", 8) == 0;
    if (output) XRRFreeOutputInfo(output);
  }
  XRRFreeScreenResources(resources);
  return found;
}

}  // namespace

void OpenKeyboardWindow() {
  Desktop& desktop = TheDesktop();
  Display* display = desktop.display;
  if (desktop.managed || desktop.keyboard || !OnXWayland(display, desktop.root)) return;
  XSetWindowAttributes attributes{};
  attributes.event_mask = KeyPressMask | FocusChangeMask | StructureNotifyMask;
  ::Window xid = XCreateWindow(display, desktop.root, -100, -100, 1, 1, 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWEventMask, &attributes);
  // Nothing of it shows: no pixel in its shape (for a compositor that moves
  // it onto the screen), no frame, no task bar or pager entry.
  XShapeCombineRectangles(display, xid, ShapeBounding, 0, 0, nullptr, 0, ShapeSet, Unsorted);
  XStoreName(display, xid, "Dunkadoo keyboard");
  XClassHint hint{const_cast<char*>("dunkadoo"), const_cast<char*>("Dunkadoo")};
  XSetClassHint(display, xid, &hint);
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = True;
  XSetWMHints(display, xid, &hints);
  XSizeHints size{};
  size.flags = USPosition | USSize;
  size.x = size.y = -100;
  size.width = size.height = 1;
  XSetWMNormalHints(display, xid, &size);
  long noFrame[5] = {2, 0, 0, 0, 0};  // Motif hints: decorations given, none
  XChangeProperty(display, xid, AtomNamed("_MOTIF_WM_HINTS"), AtomNamed("_MOTIF_WM_HINTS"), 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(noFrame), 5);
  Atom states[] = {AtomNamed("_NET_WM_STATE_SKIP_TASKBAR"), AtomNamed("_NET_WM_STATE_SKIP_PAGER")};
  XChangeProperty(display, xid, AtomNamed("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(states), 2);
  long pid = long(getpid());
  XChangeProperty(display, xid, AtomNamed("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&pid), 1);
  // A close the compositor sends it is the game's close.
  Atom protocols[] = {AtomNamed("WM_DELETE_WINDOW")};
  XSetWMProtocols(display, xid, protocols, 1);
  XMapWindow(display, xid);
  desktop.keyboard = xid;
}

void ClaimKeyboard() {
  Desktop& desktop = TheDesktop();
  if (!desktop.keyboard || desktop.keyboardHeld) return;
  // Once is enough while the compositor answers the last time.
  std::uint32_t now = plat::TickCount();
  if (desktop.keyboardClaimed && std::int32_t(now - desktop.keyboardClaimedAt) < 500) return;
  desktop.keyboardClaimed = true;
  desktop.keyboardClaimedAt = now;
  XUnmapWindow(desktop.display, desktop.keyboard);
  XMapWindow(desktop.display, desktop.keyboard);
}

}  // namespace x11
