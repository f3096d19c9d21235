// Measuring aid for the X11 benchmark, watching the game from outside:
//   x11_probe title PROGRAM [ARGS...]  starts PROGRAM, prints its pid, then
//                                      the ms until the screen's centre shows
//                                      anything but the wallpaper
//   x11_probe idle MS                   wakes every MS ms doing nothing: the
//                                      machine's floor for a program that
//                                      must wake that often
//   x11_probe frames TITLE SECONDS      ms between moves of the window called
//                                      TITLE: count, mean and 99th percentile
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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

::Window FindByName(Display* display, ::Window top, const char* title) {
  ::Window root, parent, *children = nullptr;
  unsigned count = 0;
  ::Window found = 0;
  if (!XQueryTree(display, top, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name && std::strcmp(name, title) == 0) found = children[i];
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return found;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "idle") == 0)
    for (;;) poll(nullptr, 0, std::atoi(argv[2]));
  Display* display = XOpenDisplay(nullptr);
  if (!display || argc < 3) return 2;
  if (std::strcmp(argv[1], "title") == 0) return Title(display, argv + 2);
  if (std::strcmp(argv[1], "frames") == 0 && argc == 4) return Frames(display, argv[2], std::atof(argv[3]));
  return 2;
}
