// The connection to the X server, its error handlers, and the work area.
#include <X11/Xatom.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/shape.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/common/screen_scale.h"
#include "platform/x11/x11_desktop.h"

namespace x11 {

Desktop& TheDesktop() {
  static Desktop desktop;
  return desktop;
}

namespace {

// Requests on a window that has just gone (a foreign window's property, a
// focus change racing an unmap) fail harmlessly; the game goes on.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The server went away: nothing can be shown any more. Leave at once,
// without running the game's exit paths, so no file is touched.
int LostServer(Display*) {
  const char text[] = "dunkadoo: the connection to the X display was lost\n";
  ssize_t ignored = write(2, text, sizeof text - 1);
  (void)ignored;
  _exit(1);
}

// The window manager's check window, or 0 when none runs: a check window
// left behind by a window manager that died no longer names itself.
::Window WindowManagerCheck(Display* display, ::Window root) {
  Atom check = AtomNamed("_NET_SUPPORTING_WM_CHECK");
  auto readWindow = [&](::Window from, ::Window* out) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool ok = XGetWindowProperty(display, from, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
                  Success &&
              data && count == 1 && format == 32;
    if (ok) *out = ::Window(reinterpret_cast<unsigned long*>(data)[0]);
    if (data) XFree(data);
    return ok;
  };
  ::Window child = 0, again = 0;
  if (!readWindow(root, &child)) return 0;
  return readWindow(child, &again) && again == child ? child : 0;
}

// Whether the window manager lets the windows it manages place and size
// themselves. Weston's X window manager puts them where it likes and ignores
// their later moves, so there the game's windows stay out of its hands.
bool ManagerLetsWindowsMove(Display* display, ::Window root) {
  ::Window check = WindowManagerCheck(display, root);
  if (!check) return true;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  bool weston = XGetWindowProperty(display, check, AtomNamed("_NET_WM_NAME"), 0, 64, False, AnyPropertyType, &type,
                                   &format, &count, &after, &data) == Success &&
                data && format == 8 && std::string(reinterpret_cast<char*>(data), count).starts_with("Weston");
  if (data) XFree(data);
  return !weston;
}

bool ReadWorkArea(Display* display, ::Window root, XRectangle* area) {
  if (!WindowManagerCheck(display, root)) return false;
  long desktopIndex = 0;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, root, AtomNamed("_NET_CURRENT_DESKTOP"), 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && count == 1)
    desktopIndex = reinterpret_cast<long*>(data)[0];
  if (data) XFree(data);
  data = nullptr;
  bool ok = XGetWindowProperty(display, root, AtomNamed("_NET_WORKAREA"), 0, 4 * 64, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data && format == 32 && count >= 4;
  if (ok) {
    auto* values = reinterpret_cast<long*>(data);
    if (desktopIndex < 0 || std::size_t(desktopIndex) * 4 + 4 > count) desktopIndex = 0;
    values += desktopIndex * 4;
    area->x = short(values[0]);
    area->y = short(values[1]);
    area->width = (unsigned short)values[2];
    area->height = (unsigned short)values[3];
    ok = area->width > 0 && area->height > 0;
  }
  if (data) XFree(data);
  return ok;
}

// The primary monitor, or the first, or the whole screen.
XRectangle PrimaryMonitor(Display* display, ::Window root) {
  XRectangle whole{0, 0, (unsigned short)DisplayWidth(display, DefaultScreen(display)),
                   (unsigned short)DisplayHeight(display, DefaultScreen(display))};
  int eventBase, errorBase;
  if (!XRRQueryExtension(display, &eventBase, &errorBase)) return whole;
  int major = 0, minor = 0;
  XRRQueryVersion(display, &major, &minor);
  if (major < 1 || (major == 1 && minor < 5)) return whole;
  int count = 0;
  XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count);
  if (!monitors) return whole;
  XRectangle chosen = whole;
  for (int i = 0; i < count; ++i)
    if (i == 0 || monitors[i].primary)
      chosen = {short(monitors[i].x), short(monitors[i].y), (unsigned short)monitors[i].width,
                (unsigned short)monitors[i].height};
  XRRFreeMonitors(monitors);
  return chosen;
}

// Xft.dpi from the resource database the desktop set (xrdb), 0 when none.
double ResourceDpi(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (!resources) return 0;
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (!database) return 0;
  char* type = nullptr;
  XrmValue value{};
  double dpi = 0;
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
    dpi = std::strtod(value.addr, nullptr);
  XrmDestroyDatabase(database);
  return dpi;
}

// Screen pixels per game pixel: the settings, else the desktop's dpi.
int ChooseScale(Display* display) {
  common::ScaleChoice choice =
      common::ChooseScale(std::getenv("DUNKADOO_SCALE"), std::getenv("GDK_SCALE"), ResourceDpi(display));
  for (std::size_t from = 0; from < choice.note.size();) {
    std::size_t end = choice.note.find('\n', from);
    std::fprintf(stderr, "dunkadoo: %s\n", choice.note.substr(from, end - from).c_str());
    from = end + 1;
  }
  return choice.scale;
}

}  // namespace

Atom AtomNamed(const char* name) {
  static std::map<std::string, Atom> atoms;
  auto found = atoms.find(name);
  if (found != atoms.end()) return found->second;
  Atom atom = XInternAtom(TheDesktop().display, name, False);
  atoms[name] = atom;
  return atom;
}

bool OpenConnection(const char* displayName) {
  Desktop& desktop = TheDesktop();
  // A request larger than Xlib's buffer (16 KB unless told) is written by
  // Xlib itself, and the next wait then reads the socket in case it took
  // events in meanwhile. A flying frame's block grows with how far the ball
  // moves a frame, so on large screens many frames passed 16 KB: with room
  // for them every frame is one send. A size the user set stands; the
  // programs the game starts do not inherit ours.
  const bool ownBufferSize = !std::getenv("XLIBBUFFERSIZE") && setenv("XLIBBUFFERSIZE", "256", 0) == 0;
  Display* display = XOpenDisplay(displayName);
  if (ownBufferSize) unsetenv("XLIBBUFFERSIZE");
  if (!display) return false;
  desktop.display = display;
  desktop.screen = DefaultScreen(display);
  desktop.root = RootWindow(display, desktop.screen);
  desktop.visual = DefaultVisual(display, desktop.screen);
  XSetErrorHandler(IgnoreError);
  XSetIOErrorHandler(LostServer);
  desktop.windowVisual = desktop.visual;
  desktop.windowDepth = DefaultDepth(display, desktop.screen);
  desktop.managed = ManagerLetsWindowsMove(display, desktop.root);
  // ARGB only for override-redirect windows under a compositing manager:
  // without one, the server would compose each ARGB window over the screen
  // itself, at a cost every frame; and a window manager's frame round an ARGB
  // window shows stale pixels after a resize (openbox under picom).
  std::string manager = "_NET_WM_CM_S" + std::to_string(desktop.screen);
  bool composited = XGetSelectionOwner(display, AtomNamed(manager.c_str())) != None;
  XVisualInfo argb{};
  if (composited && !desktop.managed && XMatchVisualInfo(display, desktop.screen, 32, TrueColor, &argb) &&
      argb.red_mask == 0xFF0000 && argb.green_mask == 0xFF00 && argb.blue_mask == 0xFF) {
    desktop.windowVisual = argb.visual;
    desktop.windowDepth = 32;
    desktop.windowColormap = XCreateColormap(display, desktop.root, argb.visual, AllocNone);
    desktop.argb = true;
  }
  // 0x[AA]RRGGBB in 32 bits, as our pixels are: they go out without conversion.
  auto direct = [display](const Visual* visual) {
    return visual->red_mask == 0xFF0000 && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF &&
           ImageByteOrder(display) == LSBFirst;
  };
  desktop.directPixels = (desktop.windowDepth == 24 || desktop.windowDepth == 32) && direct(desktop.windowVisual);
  desktop.rootDirect = DefaultDepth(display, desktop.screen) == 24 && direct(desktop.visual);
  int shapeError = 0;
  if (!XShapeQueryExtension(display, &desktop.shapeEventBase, &shapeError))
    std::fputs("dunkadoo: the X server has no SHAPE extension; the windows will look square\n", stderr);
  desktop.shm = XShmQueryExtension(display);

  XRectangle monitor = PrimaryMonitor(display, desktop.root);
  desktop.monitor = monitor;
  XRectangle work = monitor;
  XRectangle area;
  if (ReadWorkArea(display, desktop.root, &area)) {
    // The work area spans every monitor; the game plays on the primary's part.
    int left = std::max<int>(monitor.x, area.x), top = std::max<int>(monitor.y, area.y);
    int right = std::min<int>(monitor.x + monitor.width, area.x + area.width);
    int bottom = std::min<int>(monitor.y + monitor.height, area.y + area.height);
    if (right > left && bottom > top)
      work = {short(left), short(top), (unsigned short)(right - left), (unsigned short)(bottom - top)};
  }
  // Xft.dpi is one value for the whole screen: the game plays on the
  // primary monitor, where the work area is.
  desktop.scale = ChooseScale(display);
  plat::SetDrawScale(desktop.scale);
  desktop.originX = work.x;
  desktop.originY = work.y;
  desktop.workWidth = work.width / desktop.scale;
  desktop.workHeight = work.height / desktop.scale;

  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.event_mask = PropertyChangeMask;
  desktop.helper = XCreateWindow(display, desktop.root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                                 CWOverrideRedirect | CWEventMask, &attributes);
  InstallSignalHandlers();
  return true;
}

void CloseConnection() {
  Desktop& desktop = TheDesktop();
  CloseSound();
  for (plat::Window* window : desktop.windows) {
    DestroyXWindow(window);
    delete window;
  }
  for (plat::Window* window : desktop.graveyard) delete window;
  desktop.windows.clear();
  desktop.graveyard.clear();
  if (desktop.display) XCloseDisplay(desktop.display);
  desktop.display = nullptr;
}

}  // namespace x11

namespace plat {

void GetWorkArea(int* right, int* bottom) {
  *right = x11::TheDesktop().workWidth;
  *bottom = x11::TheDesktop().workHeight;
}

}  // namespace plat
