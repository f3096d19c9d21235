// The waits wake at once for input the library has already read: a click
// that came in while the game waited for a reply, or while it sent a picture
// too large for the socket. The click is then held in the library's queues
// and the connection is quiet, so a wait that looked only at the socket would
// sleep through it. Each wait may last 4 s; it must end long before.
// Exits 1 when one does not.
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "backend_check.h"

namespace {

constexpr std::uint32_t kWaitMs = 4000;
constexpr std::uint32_t kAtOnceMs = 1500;  // generous: a loaded machine, the sanitizers

int clicks = 0;

std::intptr_t Proc(plat::Window* window, std::uint32_t message, std::uintptr_t, std::intptr_t) {
  if (message == plat::MsgLeftDown) ++clicks;
  if (message == plat::MsgPaint) plat::ValidatePopup(window);
  return 0;
}

// Another program's click on the window, sent and through the server before
// this returns: it waits in the game's socket from here on.
void ClickFromOutside(Display* other, ::Window target) {
  XEvent event{};
  event.xbutton.type = ButtonPress;
  event.xbutton.window = target;
  event.xbutton.root = DefaultRootWindow(other);
  event.xbutton.button = Button1;
  event.xbutton.same_screen = True;
  XSendEvent(other, target, False, ButtonPressMask, &event);
  XSync(other, False);
  usleep(50 * 1000);  // the server writes it to the game's socket
}

// The game's own wait, as its frames make it; true when the click came
// through well before the wait's end.
bool WakesAtOnce(const char* what) {
  clicks = 0;
  std::uint32_t start = plat::TickCount();
  plat::WaitForMessage(kWaitMs);
  plat::Message message;
  while (plat::PeekMsg(&message)) {
    plat::TakeMsg(&message);
    plat::DispatchMsg(message);
  }
  std::uint32_t waited = plat::TickCount() - start;
  bool ok = clicks == 1 && waited < kAtOnceMs;
  std::printf("%s: %s: the wait took %u ms, %d clicks\n", ok ? "ok" : "FAIL", what, unsigned(waited), clicks);
  return ok;
}

}  // namespace

int main() {
  if (!x11::OpenConnection(nullptr)) {
    std::puts("FAIL: no X display");
    return 1;
  }
  Display* other = XOpenDisplay(nullptr);
  if (!other) {
    std::puts("FAIL: no second connection");
    return 1;
  }
  Display* display = x11::TheDesktop().display;
  plat::RegisterWindowClass(Proc, "");
  plat::Window* window = plat::CreatePopup("wake", 100, 100, 200, 100, false);
  Fill(window, 0, 0, 200, 100, plat::Colour{200, 0, 0});
  plat::ShowPopup(window, true);
  Settle();
  int failures = 0;

  // A reply read after the click: the click is in the library's queue.
  ClickFromOutside(other, window->xid);
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  failures += !WakesAtOnce("a click read with a reply");

  // A picture larger than the socket holds: the library reads while it
  // waits to write the rest.
  int width = 1024, height = 1024;
  std::vector<char> pixels(std::size_t(width) * height * 4, 0x40);
  XImage* image = XCreateImage(display, x11::TheDesktop().visual, 24, ZPixmap, 0, pixels.data(), unsigned(width),
                               unsigned(height), 32, 0);
  Pixmap pixmap = XCreatePixmap(display, x11::TheDesktop().root, unsigned(width), unsigned(height), 24);
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XSync(display, False);
  ClickFromOutside(other, window->xid);
  XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, unsigned(width), unsigned(height));
  failures += !WakesAtOnce("a click read while a large picture went out");
  image->data = nullptr;
  XDestroyImage(image);
  XFreeGC(display, gc);
  XFreePixmap(display, pixmap);

  // The plain case: the click comes while the game sleeps.
  ClickFromOutside(other, window->xid);
  failures += !WakesAtOnce("a click while the game sleeps");

  XCloseDisplay(other);
  x11::CloseConnection();
  return failures ? 1 : 0;
}
