// The X11 presenter under a slow window manager: a child process frames
// every window, and maps, moves, resizes and copies shapes only a while after
// it was asked, as a window manager on a busy machine does. A window that
// grows must then show what the game drew into all of it, and the window
// manager's late changes must not ask the game for a repaint (the
// full-screen display would serve the ball anew). Once with the game quiet
// while it waits, once with another of its windows drawing all the time.
// Exits 1 on a wrong pixel or a repaint.
#include <unistd.h>

#include <cstdio>

#include "backend_check.h"
#include "framing_manager.h"

namespace {

constexpr int kLateMs = 120;

// The window manager, each request served kLateMs late. For its first
// `kStartingMs` it drops every request, as one still starting may.
constexpr int kStartingMs = 300;
void ServeLate(FramingManager& manager) {
  std::uint32_t started = plat::TickCount() + kStartingMs;
  for (;;) {
    XEvent event;
    XNextEvent(manager.display, &event);
    if (std::int32_t(started - plat::TickCount()) > 0) continue;
    if (event.type == MapRequest) {
      ::Window client = event.xmaprequest.window;
      manager.Frame(client);
      XSync(manager.display, False);
      usleep(kLateMs * 1000);
      manager.Show(client);
    } else if (event.type == ConfigureRequest && manager.Manages(event.xconfigurerequest.window)) {
      usleep(kLateMs * 1000);
      manager.Configure(event.xconfigurerequest);
      XSync(manager.display, False);
      usleep(kLateMs * 1000);
      manager.CopyShape(event.xconfigurerequest.window);
    } else if (event.type == manager.shapeBase + ShapeNotify && manager.Manages(event.xany.window)) {
      usleep(kLateMs * 1000);
      manager.CopyShape(event.xany.window);
    }
    XFlush(manager.display);
  }
}

int paints = 0;

std::intptr_t Proc(plat::Window* window, std::uint32_t message, std::uintptr_t, std::intptr_t) {
  if (message == plat::MsgPaint) {
    ++paints;
    plat::ValidatePopup(window);
  }
  return 0;
}

// Lets the backend run for about `ms`; a busy game changes the other window
// every few milliseconds meanwhile.
void RunFor(int ms, plat::Window* other) {
  std::uint32_t until = plat::TickCount() + std::uint32_t(ms);
  for (int step = 0; std::int32_t(until - plat::TickCount()) > 0; ++step) {
    if (other) Fill(other, 0, 0, 20, 20, plat::Colour{std::uint8_t(step * 7), 90, 90});
    plat::Message message;
    while (plat::PeekMsg(&message)) {
      plat::TakeMsg(&message);
      plat::DispatchMsg(message);
    }
    plat::WaitForMessage(5);
  }
}

// Sampled pixels of the rectangle that do not show the colour.
int WrongPixels(const plat::Rect& r, plat::Colour colour) {
  int wrong = 0;
  for (int y = r.top; y < r.bottom; y += 7)
    for (int x = r.left; x < r.right; x += 7)
      if (ScreenRgb(x, y) != Rgb(colour)) ++wrong;
  return wrong;
}

}  // namespace

int main() {
  pid_t manager = StartManager(ServeLate);
  if (manager < 0) return 1;
  if (!x11::OpenConnection(nullptr)) {
    std::puts("FAIL: no X display");
    return 1;
  }
  plat::RegisterWindowClass(Proc, "");
  plat::Window* window = plat::CreatePopup("grows", 100, 100, 200, 100, true);
  plat::Window* ticker = plat::CreatePopup("ticker", 900, 700, 20, 20, false);
  Fill(window, 0, 0, 200, 100, plat::Colour{200, 0, 0});
  Fill(ticker, 0, 0, 20, 20, plat::Colour{0, 0, 0});
  plat::ShowPopup(window, true);
  plat::ShowPopup(ticker, true);
  // The first map and move are dropped: asked again, a second later.
  RunFor(1000 + 8 * kLateMs, nullptr);
  int failures = 0;
  if (int wrong = WrongPixels({100, 100, 300, 200}, plat::Colour{200, 0, 0})) {
    std::printf("FAIL: mapped late by a manager still starting: %d sampled pixels do not show the window\n", wrong);
    ++failures;
  }
  struct Case {
    const char* what;
    bool busy;
    plat::Rect to;
    plat::Colour colour;
  };
  const Case cases[] = {
      {"grown while the game waits", false, {50, 60, 450, 360}, {0, 150, 0}},
      {"grown while another window draws", true, {20, 30, 620, 430}, {0, 0, 200}},
  };
  for (const Case& c : cases) {
    // As the game does: the new size, drawn whole, and no repaint wanted.
    plat::MovePopup(window, c.to.left, c.to.top, c.to.right - c.to.left, c.to.bottom - c.to.top);
    Fill(window, 0, 0, c.to.right - c.to.left, c.to.bottom - c.to.top, c.colour);
    plat::ValidatePopup(window);
    paints = 0;
    RunFor(8 * kLateMs, c.busy ? ticker : nullptr);
    int wrong = WrongPixels(c.to, c.colour);
    if (wrong || paints)
      std::printf("FAIL: %s: %d sampled pixels do not show the window; %d repaints asked\n", c.what, wrong, paints);
    else
      std::printf("ok: %s\n", c.what);
    failures += wrong || paints;
  }
  x11::CloseConnection();
  StopManager(manager);
  return failures ? 1 : 0;
}
