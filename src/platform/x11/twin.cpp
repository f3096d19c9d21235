// A managed window that moves frame after frame (the flying ball) would send
// every move through the window manager: our request goes to it, it moves
// its frame and tells us, which costs the X server half as much again as
// the move itself. So while the moves come one after another, the picture
// shows in a twin instead: an override-redirect window of ours, stacked just
// above the managed window's frame, that we move ourselves. The managed
// window stays mapped where it was, showing nothing, and keeps the focus
// and its place among the other programs' windows. Once the moves stop it
// is asked to the twin's place; when the window manager has put it there it
// takes the picture back and the twin goes.
#include <X11/Xatom.h>
#include <X11/extensions/shape.h>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

constexpr std::uint32_t kFollowingMs = 100;  // a move this soon after the last: the window is flying
constexpr std::uint32_t kStillMs = 150;      // no move for this long: it has come down
constexpr std::uint32_t kReturnMs = 500;     // the window manager's move unseen this long: taken as done

::Window MakeTwin(const plat::Window* window) {
  Desktop& desktop = TheDesktop();
  ::Window twin =
      CreateXWindow(0, 0, 1, 1, true, ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask);
  // A compositor treats it as it treats the window: the same type.
  Atom typeAtom = AtomNamed("_NET_WM_WINDOW_TYPE"), actual = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* type = nullptr;
  if (XGetWindowProperty(desktop.display, window->xid, typeAtom, 0, 1, False, XA_ATOM, &actual, &format, &count,
                         &after, &type) == Success &&
      type) {
    if (actual == XA_ATOM && format == 32 && count == 1)
      XChangeProperty(desktop.display, twin, typeAtom, XA_ATOM, 32, PropModeReplace, type, 1);
    XFree(type);
  }
  return twin;
}

// Just above the managed window's frame: where the picture stands among
// the other programs' windows.
void ConfigureTwin(const plat::Window* window, unsigned mask, XWindowChanges changes) {
  changes.sibling = window->frame ? window->frame : window->xid;
  changes.stack_mode = Above;
  XConfigureWindow(TheDesktop().display, window->twin, mask | CWSibling | CWStackMode, &changes);
}

// The twin takes over the picture where the window shows it now.
bool StartTwin(plat::Window* window) {
  Desktop& desktop = TheDesktop();
  if (!desktop.managed || window->fullScreen || !window->viewable || window->shapeEmpty) return false;
  if (!window->twin) window->twin = MakeTwin(window);
  const plat::Rect& at = window->xGeometry;
  XWindowChanges changes{};
  changes.x = at.left;
  changes.y = at.top;
  changes.width = at.right - at.left;
  changes.height = at.bottom - at.top;
  ConfigureTwin(window, CWX | CWY | CWWidth | CWHeight, changes);
  XShapeCombineRectangles(desktop.display, window->twin, ShapeBounding, 0, 0, window->shape.data(),
                          int(window->shape.size()), ShapeSet, YXBanded);
  XMapWindow(desktop.display, window->twin);
  window->twinShown = true;
  // Exposures of the twin's mapping are answered by this.
  window->sentWholeSerial = NextRequest(desktop.display);
  SendWhole(window);
  // Covered exactly by the twin: emptying it changes nothing on the screen.
  ClearShape(window->xid);
  return true;
}

// The window is where the twin is: it shows the picture again, and the twin goes.
void EndTwin(plat::Window* window) {
  Desktop& desktop = TheDesktop();
  window->twinShown = false;
  window->twinReturning = false;
  if (window->shapeEmpty)
    ClearShape(window->xid);
  else
    XShapeCombineRectangles(desktop.display, window->xid, ShapeBounding, 0, 0, window->shape.data(),
                            int(window->shape.size()), ShapeSet, YXBanded);
  SendWhole(window);
  XUnmapWindow(desktop.display, window->twin);
  // What the twin's going uncovers is the window's own picture.
  window->ownSerial = NextRequest(desktop.display);
}

}  // namespace

::Window ShownXid(const plat::Window* window) { return window->twinShown ? window->twin : window->xid; }

bool IsTwinOf(const plat::Window* window, ::Window xid) { return xid && window->twin == xid; }

void MoveShown(plat::Window* window, int x, int y) {
  std::uint32_t now = plat::TickCount();
  bool following = window->lastMoveAt && now - window->lastMoveAt < kFollowingMs;
  window->lastMoveAt = now;
  // A new flight before the window came back: the twin goes on.
  window->twinReturning = false;
  if (!window->twinShown && !(following && StartTwin(window))) {
    XMoveWindow(TheDesktop().display, window->xid, x, y);
    return;
  }
  XWindowChanges changes{};
  changes.x = x;
  changes.y = y;
  ConfigureTwin(window, CWX | CWY, changes);
}

void ResizeShown(plat::Window* window, const plat::Rect& geometry) {
  XMoveResizeWindow(TheDesktop().display, ShownXid(window), geometry.left, geometry.top,
                    unsigned(geometry.right - geometry.left), unsigned(geometry.bottom - geometry.top));
  if (!window->twinShown) return;
  // The window was asked to the twin's old size: it is asked again, later.
  window->twinReturning = false;
  window->lastMoveAt = plat::TickCount();
}

void DropTwin(plat::Window* window) {
  if (!window->twinShown) return;
  XUnmapWindow(TheDesktop().display, window->twin);
  window->twinShown = false;
  window->twinReturning = false;
  // The window itself shows nothing and stands where the flight began.
  window->xGeometry = {};
  window->shapeEmpty = true;
  window->shape.clear();
  window->xFresh = true;
}

void OnTwinConfigure(const XConfigureEvent& event) {
  for (plat::Window* window : TheDesktop().windows) {
    if (window->xid != event.window || !window->twinReturning) continue;
    // The window manager's notice (or the server's, for a window it has not
    // framed) gives the place on the screen.
    const plat::Rect& at = window->xGeometry;
    if ((event.send_event || !window->frame) && event.x == at.left && event.y == at.top &&
        event.width == at.right - at.left && event.height == at.bottom - at.top)
      EndTwin(window);
    return;
  }
}

void TendTwins(std::uint32_t now) {
  Desktop& desktop = TheDesktop();
  for (plat::Window* window : desktop.windows) {
    if (!window->twinShown) continue;
    if (window->twinReturning) {
      if (now - window->returnAskedAt >= kReturnMs) EndTwin(window);
      continue;
    }
    if (now - window->lastMoveAt < kStillMs) continue;
    const plat::Rect& at = window->xGeometry;
    XMoveResizeWindow(desktop.display, window->xid, at.left, at.top, unsigned(at.right - at.left),
                      unsigned(at.bottom - at.top));
    window->twinReturning = true;
    window->returnAskedAt = now;
  }
}

int TwinDueInMs(std::uint32_t now) {
  int due = -1;
  for (const plat::Window* window : TheDesktop().windows) {
    if (!window->twinShown) continue;
    std::uint32_t at = window->twinReturning ? window->returnAskedAt + kReturnMs : window->lastMoveAt + kStillMs;
    int left = std::max(0, int(std::int32_t(at - now)));
    if (due < 0 || left < due) due = left;
  }
  return due;
}

}  // namespace x11
