// A steady throw for the end-to-end scripts, played through XTest:
//
//   throw_pointer X Y DX DY MS
//
// presses the left button at (X, Y), holds still a moment so that the game
// takes the ball where it lies, moves the pointer by (DX, DY) in MS
// milliseconds at an even speed and lets go at the end, on the move. Each
// step puts the pointer where an even hand would be at that instant, so a
// step that comes late catches up instead of slowing the throw: the speed
// the game measures does not depend on when this program or the game gets
// the processor. Exits 1 without a display or the XTest extension.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kHoldMs = 100;  // still after the press
constexpr long kStepMs = 4;

long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

void SleepMs(long ms) {
  timespec pause{ms / 1000, (ms % 1000) * 1000000};
  nanosleep(&pause, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: throw_pointer X Y DX DY MS\n", stderr);
    return 2;
  }
  int x = std::atoi(argv[1]), y = std::atoi(argv[2]), dx = std::atoi(argv[3]), dy = std::atoi(argv[4]);
  long ms = std::atol(argv[5]);
  Display* display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fputs("throw_pointer: no display with XTest\n", stderr);
    return 1;
  }
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XFlush(display);
  SleepMs(kHoldMs);
  long start = NowMs();
  for (long t = 0; t < ms; t = NowMs() - start) {
    XTestFakeMotionEvent(display, -1, x + int(dx * t / ms), y + int(dy * t / ms), CurrentTime);
    XFlush(display);
    SleepMs(kStepMs);
  }
  // The last move and the release leave in one flush, back to back.
  XTestFakeMotionEvent(display, -1, x + dx, y + dy, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
