// One game per X display: the selection the running game owns, and the
// requests other starts send to its window.
#include "platform/x11/single_instance.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <string>

#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

constexpr char kCommandAtom[] = "_DUNKADOO_COMMAND";

::Window ownerWindow = 0;  // ours, owning the selection

std::string SelectionName(Display* display) { return "_DUNKADOO_GAME_S" + std::to_string(DefaultScreen(display)); }

// The owner's window may go at any moment (the game ends): a request to it
// then fails with BadWindow, which only this flag records.
bool requestFailed = false;
int NoteError(Display*, XErrorEvent*) {
  requestFailed = true;
  return 0;
}

// Sends the request to the owner of the selection. False when no game owns
// it, or its window went before the request reached it.
bool SendRequest(Display* display, Request request) {
  Atom selection = XInternAtom(display, SelectionName(display).c_str(), False);
  Atom command = XInternAtom(display, kCommandAtom, False);
  for (int attempt = 0; attempt < 3; ++attempt) {
    ::Window owner = XGetSelectionOwner(display, selection);
    if (owner == None) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = owner;
    event.xclient.message_type = command;
    event.xclient.format = 32;
    event.xclient.data.l[0] = request == Request::Quit ? 2 : 1;
    requestFailed = false;
    int (*old)(Display*, XErrorEvent*) = XSetErrorHandler(NoteError);
    XSendEvent(display, owner, False, NoEventMask, &event);
    XSync(display, False);
    XSetErrorHandler(old);
    if (!requestFailed) return true;
    // The owner went: another game may have taken the selection since.
  }
  return false;
}

}  // namespace

bool ClaimTheDisplay() {
  Desktop& desktop = TheDesktop();
  Display* display = desktop.display;
  Atom selection = AtomNamed(SelectionName(display).c_str());
  // A game that ends while this start asks it forward leaves the display to
  // this one: look again, a few times.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!ownerWindow) {
      XSetWindowAttributes attributes{};
      attributes.override_redirect = True;
      ownerWindow = XCreateWindow(display, desktop.root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                                  CWOverrideRedirect, &attributes);
    }
    // Looking and taking in one step: of two games starting at once, one wins.
    XGrabServer(display);
    bool free = XGetSelectionOwner(display, selection) == None;
    if (free) XSetSelectionOwner(display, selection, ownerWindow, CurrentTime);
    XUngrabServer(display);
    XSync(display, False);
    if (free) return true;
    if (SendRequest(display, Request::ComeForward)) {
      XDestroyWindow(display, ownerWindow);
      ownerWindow = 0;
      return false;
    }
  }
  return true;
}

Request RequestIn(const XClientMessageEvent& event) {
  if (!ownerWindow || event.window != ownerWindow || event.message_type != AtomNamed(kCommandAtom) ||
      event.format != 32)
    return Request::Nothing;
  return event.data.l[0] == 2 ? Request::Quit : event.data.l[0] == 1 ? Request::ComeForward : Request::Nothing;
}

}  // namespace x11

int QuitRunningGame() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("dunkadoo: no X display to reach a running game on\n", stderr);
    return 1;
  }
  bool asked = x11::SendRequest(display, x11::Request::Quit);
  XCloseDisplay(display);
  if (!asked) std::fputs("dunkadoo: no game is running on this display\n", stderr);
  return asked ? 0 : 1;
}
