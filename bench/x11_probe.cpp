// Measuring aid for the X11 benchmark, watching the game from outside:
//   x11_probe title PROGRAM [ARGS...]  starts PROGRAM, prints its pid, then
//                                      the ms until the screen's centre shows
//                                      anything but the wallpaper
//   x11_probe idle MS                   wakes every MS ms doing nothing: the
//                                      machine's floor for a program that
//                                      must wake that often
//   x11_probe frames TITLE SECONDS      ms between moves of the window called
//                                      TITLE: count, mean and 99th percentile
//   x11_probe mover MS [managed]        a 51-pixel round window that moves and
//                                      is drawn anew every MS ms: the floor
//                                      for a program that does the same;
//                                      managed: a window the window manager
//                                      manages (no frame, as the game's), so
//                                      each move goes through it
//   x11_probe ticker MS                 a 150 x 14 window whose picture slides
//                                      by a pixel every MS ms: the floor for
//                                      a program that shows a ticker step
//   x11_probe paced MS                  the same ticker stepped by the X server:
//                                      its picture kept in a pixmap, each step
//                                      a copy queued ahead behind a wait for
//                                      the server's clock, sent in batches on
//                                      a second connection while the program
//                                      sleeps
//   x11_probe play X Y PROGRAM [ARGS...] starts PROGRAM and prints its pid;
//                                      once the title shows, clicks at (X, Y)
//                                      and prints "TITLE ANSWER ENTERED
//                                      SHOWN": ms from launch to the title,
//                                      from launch to the title going after
//                                      the click, and from then to the game's
//                                      window taking its playing size and to
//                                      the served ball showing
//   x11_probe still SECONDS             waits, at most SECONDS, until the
//                                      lower left of the screen stays the
//                                      same for 1.2 s; prints the s waited
//   x11_probe shape TITLE               the number of rectangles of the
//                                      bounding shape of the window called
//                                      TITLE, as the X server holds it (what
//                                      it clips every other window against)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <X11/extensions/sync.h>
#include <poll.h>
#include <spawn.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "../tests/x11/wallpaper.h"

extern char** environ;

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A top-level window by its name: a child of `top`, or of a window manager's
// frame there.
::Window FindByName(Display* display, ::Window top, const char* title, bool inFrames = true) {
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  ::Window found = 0;
  if (!XQueryTree(display, top, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name && std::strcmp(name, title) == 0) found = children[i];
    if (name) XFree(name);
  }
  for (unsigned i = 0; i < count && !found && inFrames; ++i) found = FindByName(display, children[i], title, false);
  if (children) XFree(children);
  return found;
}

// Whether a box of the screen shows a picture: enough pixels that are
// neither the wallpaper nor black (a compositor may show a window that has
// no content yet as black).
bool ShowsPicture(Display* display, int left, int top, int size) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), left, top, unsigned(size), unsigned(size), AllPlanes,
                            ZPixmap);
  if (!image) return false;
  int count = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      unsigned long pixel = XGetPixel(image, x, y) & 0xFFFFFF;
      if (pixel != 0 && pixel != WallpaperRgb(left + x, top + y)) ++count;
    }
  XDestroyImage(image);
  return count >= size * size / 20;
}

bool ShowsWallpaper(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
  if (image) XDestroyImage(image);
  return (pixel & 0xFFFFFF) == WallpaperRgb(x, y);
}

// A click sent to the innermost window under (x, y) (a window manager's
// frame holds the game's), the pointer moved there first.
void Click(Display* display, int x, int y) {
  ::Window root = DefaultRootWindow(display), child = root, inner = 0;
  int wx = 0, wy = 0;
  XWarpPointer(display, None, root, 0, 0, 0, 0, x, y);
  while (XTranslateCoordinates(display, root, child, x, y, &wx, &wy, &inner) && inner) child = inner;
  if (child == root) return;
  for (int press = 1; press >= 0; --press) {
    XEvent event{};
    event.xbutton.type = press ? ButtonPress : ButtonRelease;
    event.xbutton.display = display;
    event.xbutton.window = child;
    event.xbutton.root = root;
    event.xbutton.x = wx;
    event.xbutton.y = wy;
    event.xbutton.x_root = x;
    event.xbutton.y_root = y;
    event.xbutton.button = Button1;
    event.xbutton.state = press ? 0 : Button1Mask;
    event.xbutton.same_screen = True;
    XSendEvent(display, child, True, press ? ButtonPressMask : ButtonReleaseMask, &event);
  }
  XFlush(display);
}

int Play(Display* display, int x, int y, char** argv) {
  int screen = DefaultScreen(display);
  int cx = DisplayWidth(display, screen) / 2, cy = DisplayHeight(display, screen) / 2 - 15;
  double start = NowMs();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return 1;
  std::printf("%d\n", int(pid));
  std::fflush(stdout);
  while (ShowsWallpaper(display, cx, cy)) {
    if (NowMs() - start > 5000) return std::puts("timeout"), 1;
    poll(nullptr, 0, 1);
  }
  double title = NowMs() - start;
  ::Window game = FindByName(display, DefaultRootWindow(display), "Dunkadoo");
  XWindowAttributes was{};
  if (game) {
    XSelectInput(display, game, StructureNotifyMask);
    XGetWindowAttributes(display, game, &was);
  }
  double clicked = NowMs();
  Click(display, x, y);
  while (!ShowsWallpaper(display, cx, cy)) {
    if (NowMs() - start > 5000) return std::puts("timeout"), 1;
    poll(nullptr, 0, 1);
  }
  double answered = NowMs(), answer = answered - start;
  double entered = -1, shown = -1;
  // The ball is served from the middle of the screen (its corner there)
  // towards the upper left.
  int ballX = DisplayWidth(display, screen) / 2 - 24, ballY = DisplayHeight(display, screen) / 2 - 24;
  while (game && (entered < 0 || shown < 0) && NowMs() - clicked < 5000) {
    if (shown < 0 && ShowsPicture(display, ballX, ballY, 96)) shown = NowMs() - answered;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    if (XPending(display) == 0) poll(&fd, 1, 2);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ConfigureNotify && event.xconfigure.window == game &&
          (event.xconfigure.width != was.width || event.xconfigure.height != was.height) && entered < 0)
        entered = NowMs() - answered;
    }
  }
  std::printf("%.1f %.1f %.1f %.1f\n", title, answer, entered, shown);
  return 0;
}

int Still(Display* display, double seconds) {
  int screen = DefaultScreen(display);
  int w = DisplayWidth(display, screen) * 6 / 10, h = DisplayHeight(display, screen) / 4;
  int y = DisplayHeight(display, screen) - h;
  double start = NowMs(), sameSince = start;
  std::vector<char> last;
  while (NowMs() - start < seconds * 1000) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!image) return 1;
    std::vector<char> now(image->data, image->data + std::size_t(image->bytes_per_line) * std::size_t(h));
    XDestroyImage(image);
    if (now != last) sameSince = NowMs();
    last = std::move(now);
    if (NowMs() - sameSince >= 1200) {
      std::printf("%.1f\n", (NowMs() - start) / 1000);
      return 0;
    }
    poll(nullptr, 0, 200);
  }
  std::puts("moving");
  return 0;
}

int Title(Display* display, char** argv) {
  int screen = DefaultScreen(display);
  int x = DisplayWidth(display, screen) / 2, y = DisplayHeight(display, screen) / 2 - 15;
  double start = NowMs();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return 1;
  std::printf("%d\n", int(pid));
  std::fflush(stdout);
  while (NowMs() - start < 5000) {
    XImage* image = XGetImage(display, RootWindow(display, screen), x, y, 1, 1, AllPlanes, ZPixmap);
    unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
    if (image) XDestroyImage(image);
    if ((pixel & 0xFFFFFF) != WallpaperRgb(x, y)) {
      std::printf("%.1f\n", NowMs() - start);
      return 0;
    }
    poll(nullptr, 0, 1);
  }
  std::puts("timeout");
  return 1;
}

int Frames(Display* display, const char* title, double seconds) {
  ::Window window = FindByName(display, DefaultRootWindow(display), title);
  if (!window) return 1;
  XSelectInput(display, window, StructureNotifyMask);
  std::vector<double> times;
  double end = NowMs() + seconds * 1000;
  while (NowMs() < end) {
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    if (XPending(display) == 0) poll(&fd, 1, 20);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ConfigureNotify) times.push_back(NowMs());
    }
  }
  std::vector<double> gaps;
  for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
  if (gaps.empty()) {
    std::puts("0 0 0");
    return 0;
  }
  double sum = 0;
  for (double g : gaps) sum += g;
  std::sort(gaps.begin(), gaps.end());
  std::printf("%zu %.2f %.2f\n", gaps.size(), sum / double(gaps.size()), gaps[gaps.size() * 99 / 100]);
  return 0;
}

// The least a program can do to show a ball flying: move a shaped window
// and send its picture, once a frame, sleeping in between. A managed one
// asks the window manager for no frame and hears of its moves, as the
// game's windows do.
int Mover(Display* display, int frameMs, bool managed) {
  constexpr int kSize = 51;
  int screen = DefaultScreen(display);
  int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = managed ? False : True;
  attributes.background_pixmap = None;
  attributes.event_mask = managed ? StructureNotifyMask : 0;
  ::Window window =
      XCreateWindow(display, RootWindow(display, screen), 0, 0, kSize, kSize, 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWBackPixmap | CWEventMask, &attributes);
  if (managed) {
    long motif[5] = {2, 0, 0, 0, 0};  // the Motif hints' decorations, all off
    Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, hints, hints, 32, PropModeReplace, reinterpret_cast<unsigned char*>(motif), 5);
    XSizeHints size{};
    size.flags = USPosition | USSize;
    XSetWMNormalHints(display, window, &size);
  }
  std::vector<XRectangle> disc;
  for (int y = 0; y < kSize; ++y) {
    int dy = 2 * y + 1 - kSize, half = 0;
    while ((2 * half + 2) * (2 * half + 2) + dy * dy <= kSize * kSize) ++half;
    disc.push_back({short(kSize / 2 - half), short(y), (unsigned short)(2 * half + 1), 1});
  }
  XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, disc.data(), int(disc.size()), ShapeSet, YXBanded);
  XMapWindow(display, window);
  std::vector<std::uint32_t> pixels(kSize * kSize);
  XImage* image = XCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                               ZPixmap, 0, reinterpret_cast<char*>(pixels.data()), kSize, kSize, 32, kSize * 4);
  GC gc = XCreateGC(display, window, 0, nullptr);
  auto drain = [display] {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
  };
  int x = 100, y = 100, dx = 7, dy = 5;
  for (std::uint32_t frame = 0;; ++frame) {
    double deadline = NowMs() + frameMs;
    if (x + dx < 0 || x + dx + kSize > width) dx = -dx;
    if (y + dy < 0 || y + dy + kSize > height) dy = -dy;
    x += dx;
    y += dy;
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xC06020u + ((frame + i) & 15u);
    XMoveWindow(display, window, x, y);
    XPutImage(display, window, gc, image, 0, 0, 0, 0, kSize, kSize);
    XFlush(display);
    drain();
    for (double left = deadline - NowMs(); left > 0; left = deadline - NowMs()) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, int(left) + 1);
      drain();
    }
  }
}

// The ticker's window at (10, 10), shown, with no background to paint.
::Window ShownTickerWindow(Display* display, int width, int height) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixmap = None;
  ::Window window = XCreateWindow(display, DefaultRootWindow(display), 10, 10, unsigned(width), unsigned(height), 0,
                                  CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixmap,
                                  &attributes);
  XMapWindow(display, window);
  return window;
}

// The least a program can do to show a ticker step: put a small picture,
// once a step, sleeping in between.
int Ticker(Display* display, int stepMs) {
  constexpr int kWidth = 150, kHeight = 14;
  int screen = DefaultScreen(display);
  ::Window window = ShownTickerWindow(display, kWidth, kHeight);
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  XImage* image = XCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                               ZPixmap, 0, reinterpret_cast<char*>(pixels.data()), kWidth, kHeight, 32, kWidth * 4);
  GC gc = XCreateGC(display, window, 0, nullptr);
  for (std::uint32_t step = 0;; ++step) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) pixels[std::size_t(y * kWidth + x)] = ((x + step) % 7 < 3) ? 0xC80000u : 0u;
    XPutImage(display, window, gc, image, 0, 0, 0, 0, kWidth, kHeight);
    XFlush(display);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, stepMs);
  }
}

// The server's millisecond clock, SYNC's SERVERTIME counter; 0 if absent.
XSyncCounter ServerTimeCounter(Display* display) {
  int events = 0, errors = 0, major = 0, minor = 0, count = 0;
  if (!XSyncQueryExtension(display, &events, &errors) || !XSyncInitialize(display, &major, &minor)) return 0;
  XSyncSystemCounter* counters = XSyncListSystemCounters(display, &count);
  XSyncCounter found = 0;
  for (int i = 0; i < count; ++i)
    if (std::strcmp(counters[i].name, "SERVERTIME") == 0) found = counters[i].counter;
  if (counters) XSyncFreeSystemCounterList(counters);
  return found;
}

// A ticker the program does not step: the server does. The steps go out a
// batch ahead on a connection of their own, each a wait until the server's
// clock reaches its time and a copy from the pixmap; the program sleeps
// until the batch is half done and then sends the next one.
int Paced(Display* display, int stepMs) {
  constexpr int kWidth = 150, kHeight = 14, kPeriod = 7, kBatch = 256;
  Display* steps = XOpenDisplay(nullptr);
  XSyncCounter clock = steps ? ServerTimeCounter(steps) : 0;
  if (!clock) return std::puts("no SERVERTIME"), 2;
  int screen = DefaultScreen(display);
  ::Window window = ShownTickerWindow(display, kWidth, kHeight);
  XSync(display, False);
  // The picture with one period more than the window: step n shows it from
  // column n mod the period.
  constexpr int kSourceWidth = kWidth + kPeriod;
  std::vector<std::uint32_t> pixels(kSourceWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kSourceWidth; ++x) pixels[std::size_t(y * kSourceWidth + x)] = (x % kPeriod < 3) ? 0xC80000u : 0u;
  unsigned depth = unsigned(DefaultDepth(steps, screen));
  XImage* image = XCreateImage(steps, DefaultVisual(steps, screen), depth, ZPixmap, 0,
                               reinterpret_cast<char*>(pixels.data()), kSourceWidth, kHeight, 32, kSourceWidth * 4);
  Pixmap source = XCreatePixmap(steps, window, kSourceWidth, kHeight, depth);
  XGCValues values{};
  values.graphics_exposures = False;
  GC gc = XCreateGC(steps, window, GCGraphicsExposures, &values);
  XPutImage(steps, source, gc, image, 0, 0, 0, 0, kSourceWidth, kHeight);
  XSyncValue start;
  if (!XSyncQueryCounter(steps, clock, &start)) return 2;
  std::int64_t serverStart = (std::int64_t(XSyncValueHigh32(start)) << 32) | XSyncValueLow32(start);
  double localStart = NowMs();
  for (std::int64_t step = 0;; step += kBatch) {
    for (std::int64_t n = step; n < step + kBatch; ++n) {
      XSyncWaitCondition wait{};
      wait.trigger.counter = clock;
      wait.trigger.value_type = XSyncAbsolute;
      std::int64_t due = serverStart + n * stepMs;
      XSyncIntsToValue(&wait.trigger.wait_value, unsigned(due & 0xFFFFFFFF), int(due >> 32));
      wait.trigger.test_type = XSyncPositiveComparison;
      // A threshold no difference reaches: no CounterNotify event per step.
      XSyncIntsToValue(&wait.event_threshold, 0xFFFFFFFFu, 0x7FFFFFFF);
      XSyncAwait(steps, &wait, 1);
      XCopyArea(steps, source, window, gc, int(n % kPeriod), 0, kWidth, kHeight, 0, 0);
    }
    XFlush(steps);
    // Sleep on the game's own connection until half the batch has run.
    double wake = localStart + double((step + kBatch / 2) * stepMs);
    for (double left = wake - NowMs(); left > 0; left = wake - NowMs()) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, int(left) + 1);
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
      }
    }
  }
}

// The server keeps a shape as y-x banded rectangles; its count is what
// every clip computation around the window walks through.
int ShapeRectangles(Display* display, const char* title) {
  ::Window window = FindByName(display, DefaultRootWindow(display), title);
  if (!window) return std::puts("none"), 1;
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
  if (rects) XFree(rects);
  std::printf("%d\n", count);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "idle") == 0)
    for (;;) poll(nullptr, 0, std::atoi(argv[2]));
  Display* display = XOpenDisplay(nullptr);
  if (!display || argc < 3) return 2;
  if (std::strcmp(argv[1], "title") == 0) return Title(display, argv + 2);
  if (std::strcmp(argv[1], "frames") == 0 && argc == 4) return Frames(display, argv[2], std::atof(argv[3]));
  if (std::strcmp(argv[1], "mover") == 0)
    return Mover(display, std::atoi(argv[2]), argc > 3 && std::strcmp(argv[3], "managed") == 0);
  if (std::strcmp(argv[1], "ticker") == 0) return Ticker(display, std::atoi(argv[2]));
  if (std::strcmp(argv[1], "paced") == 0) return Paced(display, std::atoi(argv[2]));
  if (std::strcmp(argv[1], "play") == 0 && argc >= 5)
    return Play(display, std::atoi(argv[2]), std::atoi(argv[3]), argv + 4);
  if (std::strcmp(argv[1], "still") == 0) return Still(display, std::atof(argv[2]));
  if (std::strcmp(argv[1], "shape") == 0) return ShapeRectangles(display, argv[2]);
  return 2;
}
