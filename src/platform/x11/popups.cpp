// The game's popup windows: creation, geometry, showing, focus, repaint
// regions and window contexts. Changes are recorded here and reach the X
// server at the next present (present.cpp).
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>

#include "platform/common/surface_move.h"
#include "platform/x11/x11_desktop.h"
#include "resources/resources.h"

namespace common {

DesktopCore& Core() { return x11::TheDesktop(); }
PopupCore* PopupOf(plat::Window* window) { return window; }

}  // namespace common

namespace x11 {

::Window CreateXWindow(int x, int y, int width, int height, bool overrideRedirect, long events) {
  Desktop& desktop = TheDesktop();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = overrideRedirect ? True : False;
  attributes.background_pixmap = None;  // the server never paints over our pixels
  attributes.bit_gravity = NorthWestGravity;
  attributes.event_mask = events;
  attributes.cursor = desktop.cursor;
  unsigned long mask = CWOverrideRedirect | CWBackPixmap | CWBitGravity | CWEventMask | CWCursor;
  if (desktop.argb) {
    // A visual other than the root's needs its own colormap and border.
    attributes.colormap = desktop.windowColormap;
    attributes.border_pixel = 0;
    mask |= CWColormap | CWBorderPixel;
  }
  return XCreateWindow(desktop.display, desktop.root, x, y, unsigned(width), unsigned(height), 0, desktop.windowDepth,
                       InputOutput, desktop.windowVisual, mask, &attributes);
}

}  // namespace x11

namespace plat {

using x11::AtomNamed;
using x11::TheDesktop;

namespace {

void SetIcon(Display* display, ::Window xid, const char* iconName) {
  const Bitmap* icon = iconName && *iconName ? res::FindIcon(iconName) : nullptr;
  if (!icon) return;
  // _NET_WM_ICON: width, height, then ARGB pixels, each in a long.
  std::vector<unsigned long> data;
  data.push_back((unsigned long)icon->PixelWidth());
  data.push_back((unsigned long)icon->PixelHeight());
  for (Pixel p : icon->pixels) data.push_back(IsOpaque(p) ? (0xFF000000ul | RgbOf(p)) : 0ul);
  XChangeProperty(display, xid, AtomNamed("_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(data.data()), int(data.size()));
}

void Describe(Display* display, ::Window xid, const std::string& title, const char* iconName) {
  XStoreName(display, xid, title.c_str());
  XChangeProperty(display, xid, AtomNamed("_NET_WM_NAME"), AtomNamed("UTF8_STRING"), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
  XClassHint hint{const_cast<char*>("dunkadoo"), const_cast<char*>("Dunkadoo")};
  XSetClassHint(display, xid, &hint);
  long pid = long(getpid());
  XChangeProperty(display, xid, AtomNamed("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&pid), 1);
  Atom protocols[] = {AtomNamed("WM_DELETE_WINDOW")};
  XSetWMProtocols(display, xid, protocols, 1);
  SetIcon(display, xid, iconName);
}

// What the window manager needs to leave our windows as the game makes them:
// no frame, the place and size we give, the net window off the task bar and
// not focused when it shows.
void AskWindowManager(Display* display, ::Window xid, bool taskBarEntry) {
  // The ball window is the program's main window; the net window a tool window.
  Atom type = AtomNamed(taskBarEntry ? "_NET_WM_WINDOW_TYPE_NORMAL" : "_NET_WM_WINDOW_TYPE_UTILITY");
  XChangeProperty(display, xid, AtomNamed("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&type), 1);
  XSizeHints size{};
  size.flags = USPosition | USSize | PPosition | PSize;
  XSetWMNormalHints(display, xid, &size);
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  hints.initial_state = NormalState;
  XSetWMHints(display, xid, &hints);
  // The Motif hints' decorations field, all off.
  long motif[5] = {2, 0, 0, 0, 0};
  XChangeProperty(display, xid, AtomNamed("_MOTIF_WM_HINTS"), AtomNamed("_MOTIF_WM_HINTS"), 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(motif), 5);
  if (taskBarEntry) return;
  Atom state[] = {AtomNamed("_NET_WM_STATE_SKIP_TASKBAR"), AtomNamed("_NET_WM_STATE_SKIP_PAGER")};
  XChangeProperty(display, xid, AtomNamed("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(state), 2);
  long never = 0;
  XChangeProperty(display, xid, AtomNamed("_NET_WM_USER_TIME"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&never), 1);
}

}  // namespace

Window* CreatePopup(const char* title, int x, int y, int width, int height, bool taskBarEntry) {
  auto& desktop = TheDesktop();
  auto* window = new Window;
  common::InitPopup(window, title, x, y, width, height, taskBarEntry);
  width = window->surface.PixelWidth();
  height = window->surface.PixelHeight();
  window->xGeometry = x11::ToScreen(window->rect);

  // Map, unmap and visibility events tell when the window manager has shown
  // a managed window; an override-redirect window shows when we map it, and the
  // ConfigureNotify that each of its moves would bring only wakes the game.
  long events = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                FocusChangeMask | (desktop.managed ? StructureNotifyMask | VisibilityChangeMask : 0);
  window->xid = x11::CreateXWindow(x11::ToScreenX(x), x11::ToScreenY(y), std::max(width, 1), std::max(height, 1),
                                   !desktop.managed, events);
  Describe(desktop.display, window->xid, window->title, desktop.iconName.c_str());
  if (desktop.managed) {
    AskWindowManager(desktop.display, window->xid, taskBarEntry);
  } else {
    // A shaped window dragged over the desktop: compositors draw no shadow or frame.
    Atom type = AtomNamed("_NET_WM_WINDOW_TYPE_DND");
    XChangeProperty(desktop.display, window->xid, AtomNamed("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&type), 1);
  }
  common::AddPopup(window, false);
  return window;
}

void DestroyPopup(Window* window) {
  if (common::RetirePopup(window)) x11::DestroyXWindow(window);
}

void MovePopup(Window* window, int x, int y, int width, int height) {
  if (common::MovePopupSurface(window, x, y, width, height).moved)
    window->drawn = OneBlock({0, 0, window->surface.PixelWidth(), window->surface.PixelHeight()});
}

// Only the rectangle changes: presenting sends just the X window's move,
// and the server keeps its pixels.
void MovePopupKeepingPixels(Window* window, int x, int y) { common::ShiftPopup(window, x, y); }

void NotePictureMoved(Window* window, int dx, int dy) {
  if (!window || !window->alive) return;
  // Only one move between two presents is followed; after two, the present
  // compares the pixels as for any drawing.
  ++window->movesNoted;
  window->movedX = dx;
  window->movedY = dy;
  window->movedRevision = window->revision;
}

void ShowPopup(Window* window, bool show) { common::SetPopupShown(window, show); }

void FocusPopup(Window* window) {
  auto& desktop = TheDesktop();
  if (!window || !window->alive) return;
  // Front of the others: raise now, in request order with the moves; but
  // while another program has the keyboard, only the game's own idea of the
  // focus changes, as a program in the background cannot take it.
  if (x11::MayComeForward()) {
    XRaiseWindow(desktop.display, window->xid);
    desktop.focusRequest = true;
  }
  common::HandFocus(&desktop.focus, window);
}

Dc* GetWindowDc(Window* window) {
  Dc* dc = common::SurfaceDc(window);
  if (window && window->alive) window->dcsOut.push_back(dc);
  return dc;
}

void ReleaseWindowDc(Window* window, Dc* dc) {
  if (window && dc && std::erase(window->dcsOut, dc) > 0) AddBlocks(&window->drawn, x11::TakeDrawn(dc));
  FreeDc(dc);
  // Start-up draws the title, then builds the art for a while: until the
  // game first looks at the queue, what it draws goes to the screen at once.
  if (!TheDesktop().polled) {
    x11::PresentAll();
    x11::AwaitMapping();
  }
}

}  // namespace plat
