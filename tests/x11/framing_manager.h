// A small window manager for the backend checks, run in a child process: it
// frames every client in a window with a white background, as openbox's
// shows where the client has not drawn yet, and gives the frame the client's
// outline. Each check serves the requests in its own way and time.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>

struct FramingManager {
  Display* display = nullptr;
  ::Window root = 0;
  int shapeBase = 0;                    // ShapeNotify is shapeBase + ShapeNotify
  std::map<::Window, ::Window> frames;  // client -> frame

  bool Manages(::Window client) const { return frames.count(client) != 0; }

  // A frame where the client stands, the client reparented into it; neither mapped yet.
  void Frame(::Window client) {
    XWindowAttributes at;
    XGetWindowAttributes(display, client, &at);
    ::Window frame = XCreateSimpleWindow(display, root, at.x, at.y, unsigned(at.width), unsigned(at.height), 0, 0,
                                         WhitePixel(display, DefaultScreen(display)));
    XSelectInput(display, frame, SubstructureRedirectMask | SubstructureNotifyMask);
    XShapeSelectInput(display, client, ShapeNotifyMask);
    frames[client] = frame;
    XReparentWindow(display, client, frame, 0, 0);
  }
  void CopyShape(::Window client) {
    XShapeCombineShape(display, frames[client], ShapeBounding, 0, 0, client, ShapeBounding, ShapeSet);
  }
  // The client and its frame on the screen, the frame in the client's outline.
  void Show(::Window client) {
    XMapWindow(display, client);
    CopyShape(client);
    XMapWindow(display, frames[client]);
  }
  // A configure request carried out: the frame moves and takes the size, the client takes the size.
  void Configure(const XConfigureRequestEvent& r) {
    XWindowChanges changes{r.x, r.y, r.width, r.height, 0, 0, 0};
    XConfigureWindow(display, frames[r.window], unsigned(r.value_mask & (CWX | CWY | CWWidth | CWHeight)), &changes);
    XConfigureWindow(display, r.window, unsigned(r.value_mask & (CWWidth | CWHeight)), &changes);
  }
};

// How a check learns that the manager has caught up: a client message sent
// to the root reaches the manager after every event the server gave it
// before, so once the manager has synced its own requests and answered, the
// screen shows all it has done.
inline Atom CaughtUpAtom(Display* display) { return XInternAtom(display, "DUNKADOO_CHECK_CAUGHT_UP", False); }

// In the manager's loop: answers the check's question on `answerFd`; false
// for any other event.
inline bool AnswerCaughtUp(FramingManager& manager, const XEvent& event, int answerFd) {
  if (event.type != ClientMessage || event.xclient.message_type != CaughtUpAtom(manager.display)) return false;
  XSync(manager.display, False);
  if (write(answerFd, "!", 1) != 1) _exit(1);
  return true;
}

// In the check: waits (3 s at most) until the manager has handled all that
// `display` made the server tell it. False if it never answered.
inline bool WaitForManager(Display* display, int answerFd) {
  XSync(display, False);
  XEvent question{};
  question.xclient.type = ClientMessage;
  question.xclient.window = DefaultRootWindow(display);
  question.xclient.message_type = CaughtUpAtom(display);
  question.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &question);
  XFlush(display);
  pollfd answer{answerFd, POLLIN, 0};
  char byte = 0;
  return poll(&answer, 1, 3000) == 1 && read(answerFd, &byte, 1) == 1;
}

// Forks the manager: the child takes over the root window's requests and
// runs `serve`, which does not return. Returns the child once it has taken
// over, or -1 after saying why.
inline pid_t StartManager(const std::function<void(FramingManager&)>& serve) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    FramingManager manager;
    manager.display = XOpenDisplay(nullptr);
    if (!manager.display) _exit(1);
    manager.root = DefaultRootWindow(manager.display);
    XSelectInput(manager.display, manager.root, SubstructureRedirectMask | SubstructureNotifyMask);
    int shapeError = 0;
    XShapeQueryExtension(manager.display, &manager.shapeBase, &shapeError);
    XSync(manager.display, False);
    if (write(ready[1], "!", 1) != 1) _exit(1);
    serve(manager);
    _exit(0);
  }
  // Our copy of the writing end closed, a manager that dies early ends the read.
  close(ready[1]);
  char byte = 0;
  bool started = child > 0 && read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  if (!started) {
    std::puts("FAIL: the window manager did not start");
    if (child > 0) waitpid(child, nullptr, 0);
    return -1;
  }
  return child;
}

inline void StopManager(pid_t manager) {
  kill(manager, SIGTERM);
  waitpid(manager, nullptr, 0);
}
