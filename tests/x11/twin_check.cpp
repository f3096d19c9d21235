// A managed window that flies: a child process frames every window as a
// window manager does, moving frames on request and telling the client with
// a synthetic ConfigureNotify. While the ball moves frame after frame the
// screen must show it at each place it was moved to and nothing where it
// was, a click where it shows must reach the game as a click on it, and the
// window manager must hear of almost none of the moves; once the moves stop,
// the managed window itself must stand where the ball is and show it.
// Exits 1 on a wrong pixel, a lost click, a move through the manager or a
// window left behind.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "backend_check.h"
#include "framing_manager.h"

namespace {

// Serves requests at once; writes a byte to `movesFd` for each move it
// carries out, and tells the client of each change with a synthetic
// ConfigureNotify, as window managers do. Answers the check's "caught up?"
// on `answerFd`.
void ServeCountingMoves(FramingManager& manager, int movesFd, int answerFd) {
  for (;;) {
    XEvent event;
    XNextEvent(manager.display, &event);
    if (AnswerCaughtUp(manager, event, answerFd)) continue;
    if (event.type == MapRequest) {
      manager.Frame(event.xmaprequest.window);
      manager.Show(event.xmaprequest.window);
    } else if (event.type == ConfigureRequest && manager.Manages(event.xconfigurerequest.window)) {
      const XConfigureRequestEvent& r = event.xconfigurerequest;
      XWindowAttributes at;
      XGetWindowAttributes(manager.display, manager.frames[r.window], &at);
      manager.Configure(r);
      XEvent notice{};
      XConfigureEvent& c = notice.xconfigure;
      c.type = ConfigureNotify;
      c.event = c.window = r.window;
      c.x = (r.value_mask & CWX) ? r.x : at.x;
      c.y = (r.value_mask & CWY) ? r.y : at.y;
      c.width = (r.value_mask & CWWidth) ? r.width : at.width;
      c.height = (r.value_mask & CWHeight) ? r.height : at.height;
      XSendEvent(manager.display, r.window, False, StructureNotifyMask, &notice);
      if ((r.value_mask & (CWX | CWY)) && write(movesFd, "m", 1) != 1) _exit(1);
    } else if (event.type == manager.shapeBase + ShapeNotify && manager.Manages(event.xany.window)) {
      manager.CopyShape(event.xany.window);
    }
    XFlush(manager.display);
  }
}

int clicks = 0;
plat::Window* clickedIn = nullptr;

std::intptr_t Proc(plat::Window* window, std::uint32_t message, std::uintptr_t, std::intptr_t) {
  if (message == plat::MsgPaint) plat::ValidatePopup(window);
  if (message == plat::MsgLeftDown) {
    ++clicks;
    clickedIn = window;
  }
  return 0;
}

void RunFor(int ms) {
  std::uint32_t until = plat::TickCount() + std::uint32_t(ms);
  while (std::int32_t(until - plat::TickCount()) > 0) {
    plat::Message message;
    while (plat::PeekMsg(&message)) {
      plat::TakeMsg(&message);
      plat::DispatchMsg(message);
    }
    plat::WaitForMessage(5);
  }
}

// A left press where the server's hit test finds a window at the point, as
// a click of the player's would go.
void PressAt(int x, int y) {
  x11::Desktop& desktop = x11::TheDesktop();
  int rootX = x11::ToScreenX(x), rootY = x11::ToScreenY(y), childX = 0, childY = 0;
  ::Window top = 0, inner = 0;
  XTranslateCoordinates(desktop.display, desktop.root, desktop.root, rootX, rootY, &childX, &childY, &top);
  // Into a frame: the client inside it.
  while (top && XTranslateCoordinates(desktop.display, desktop.root, top, rootX, rootY, &childX, &childY, &inner) &&
         inner)
    top = inner;
  if (!top) return;
  XEvent event{};
  XButtonEvent& button = event.xbutton;
  button.type = ButtonPress;
  button.display = desktop.display;
  button.window = top;
  button.root = desktop.root;
  button.x = childX;
  button.y = childY;
  button.x_root = rootX;
  button.y_root = rootY;
  button.button = Button1;
  button.same_screen = True;
  XSendEvent(desktop.display, top, False, ButtonPressMask, &event);
  XFlush(desktop.display);
}

int Moves(int fd) {
  int count = 0;
  char byte = 0;
  while (read(fd, &byte, 1) == 1) ++count;
  return count;
}

}  // namespace

int main() {
  int moves[2], answers[2];
  if (pipe(moves) != 0 || pipe(answers) != 0) return 1;
  pid_t manager = StartManager([&](FramingManager& m) { ServeCountingMoves(m, moves[1], answers[1]); });
  if (manager < 0) return 1;
  fcntl(moves[0], F_SETFL, O_NONBLOCK);
  if (!x11::OpenConnection(nullptr)) {
    std::puts("FAIL: no X display");
    return 1;
  }
  plat::RegisterWindowClass(Proc, "");
  constexpr plat::Colour kBack{0, 0, 200}, kBall{200, 0, 0};
  plat::Window* back = plat::CreatePopup("back", 0, 0, 600, 400, false);
  Fill(back, 0, 0, 600, 400, kBack);
  plat::ShowPopup(back, true);
  // The ball: a 40 x 40 window opaque in its left 30 columns, so its
  // outline is not its whole box.
  int x = 60, y = 60;
  plat::Window* ball = plat::CreatePopup("ball", x, y, 40, 40, true);
  Fill(ball, 0, 0, 30, 40, kBall);
  plat::ShowPopup(ball, true);
  RunFor(400);
  Moves(moves[0]);
  int failures = 0;
  auto shows = [&](int bx, int by) {
    return ScreenRgb(bx + 5, by + 5) == Rgb(kBall) && ScreenRgb(bx + 29, by + 39) == Rgb(kBall) &&
           ScreenRgb(bx + 35, by + 20) == Rgb(kBack) && ScreenRgb(bx - 8, by + 20) == Rgb(kBack);
  };
  // The screen is judged once the manager has done its part too (a frame's
  // move, an outline copied to it: a loaded machine can delay it) and the
  // game has answered the exposures that uncovered.
  auto check = [&](const char* what, int bx, int by) {
    bool ok = false;
    for (int tries = 0; tries < 20 && !ok; ++tries) {
      if (!WaitForManager(x11::TheDesktop().display, answers[0])) {
        std::printf("FAIL: %s: the window manager does not answer\n", what);
        break;
      }
      RunFor(2);
      XSync(x11::TheDesktop().display, False);
      ok = shows(bx, by);
    }
    if (!ok)
      std::printf("FAIL: %s: the screen does not show the ball at (%d, %d): %06lx %06lx %06lx %06lx\n", what, bx, by,
                  ScreenRgb(bx + 5, by + 5), ScreenRgb(bx + 29, by + 39), ScreenRgb(bx + 35, by + 20),
                  ScreenRgb(bx - 8, by + 20));
    failures += !ok;
  };
  check("before the flight", x, y);
  for (int frame = 0; frame < 30; ++frame) {
    x += 9;
    y += 4;
    // The surface keeps what it showed where it was on the screen: the ball
    // is drawn again at its new place, as the game does.
    plat::MovePopup(ball, x, y, 40, 40);
    Fill(ball, 0, 0, 30, 40, kBall);
    // The first move goes through the window manager, in its own time; the
    // twin's show as soon as the server has them.
    RunFor(frame == 0 ? 200 : 15);
    check("flying", x, y);
    if (failures) break;
  }
  int managerMoves = Moves(moves[0]);
  if (managerMoves > 2) {
    std::printf("FAIL: %d of 30 moves went through the window manager\n", managerMoves);
    ++failures;
  }
  clicks = 0;
  PressAt(x + 10, y + 10);
  RunFor(30);
  if (clicks != 1 || clickedIn != ball) {
    std::printf("FAIL: a click on the flying ball came to the game %d times, on the %s\n", clicks,
                clickedIn == ball ? "ball" : "wrong window");
    ++failures;
  }
  // Come down: the managed window takes the picture back where the ball is,
  // and the screen shows the ball all the while.
  for (int step = 0; step < 40 && !failures; ++step) {
    RunFor(20);
    check("coming down", x, y);
  }
  x11::Desktop& desktop = x11::TheDesktop();
  int atX = 0, atY = 0;
  ::Window child = 0;
  XTranslateCoordinates(desktop.display, ball->xid, desktop.root, 0, 0, &atX, &atY, &child);
  XWindowAttributes twin{};
  bool twinShows = ball->twin && XGetWindowAttributes(desktop.display, ball->twin, &twin) && twin.map_state != IsUnmapped;
  if (atX != ball->xGeometry.left || atY != ball->xGeometry.top || twinShows) {
    std::printf("FAIL: come down: the window is at (%d, %d), the ball at (%d, %d); the twin %s\n", atX, atY,
                ball->xGeometry.left, ball->xGeometry.top, twinShows ? "still shows" : "is gone");
    ++failures;
  }
  clicks = 0;
  PressAt(x + 10, y + 10);
  RunFor(30);
  if (clicks != 1 || clickedIn != ball) {
    std::printf("FAIL: a click on the ball come down came to the game %d times\n", clicks);
    ++failures;
  }
  if (!failures) std::puts("ok: the flying ball shows at every move, takes clicks, and comes down in its window");
  x11::CloseConnection();
  StopManager(manager);
  return failures ? 1 : 0;
}
