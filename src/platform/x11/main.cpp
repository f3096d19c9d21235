// The desktop program: connects to the X display and runs the game.
// `dunkadoo --quit` asks a running game to close (the desktop entry's Quit);
// `--help` and `--version` answer without a display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/command_line.h"
#include "app/game_main.h"
#include "platform/x11/x11_desktop.h"

namespace {

void NoDisplay() {
  const char* name = std::getenv("DISPLAY");
  if (name && *name)
    std::fprintf(stderr, "dunkadoo: cannot open the X display \"%s\"\n", name);
  else
    std::fputs("dunkadoo: no X display to play on (DISPLAY is not set)\n", stderr);
}

// Sends a close request to every ball window of a running game.
int QuitRunningGame() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    NoDisplay();
    return 1;
  }
  ::Window root = DefaultRootWindow(display), parent, *children = nullptr;
  unsigned count = 0;
  int found = 0;
  Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  Atom close = XInternAtom(display, "WM_DELETE_WINDOW", False);
  if (XQueryTree(display, root, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XClassHint hint{};
      char* title = nullptr;
      bool ours = XGetClassHint(display, children[i], &hint) && hint.res_name &&
                  std::strcmp(hint.res_name, "dunkadoo") == 0 && XFetchName(display, children[i], &title) && title &&
                  std::strcmp(title, "Dunkadoo") == 0;
      if (hint.res_name) XFree(hint.res_name);
      if (hint.res_class) XFree(hint.res_class);
      if (title) XFree(title);
      if (!ours) continue;
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = children[i];
      event.xclient.message_type = protocols;
      event.xclient.format = 32;
      event.xclient.data.l[0] = long(close);
      event.xclient.data.l[1] = CurrentTime;
      XSendEvent(display, children[i], False, NoEventMask, &event);
      ++found;
    }
    if (children) XFree(children);
  }
  XCloseDisplay(display);
  return found ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line = ReadCommandLine(argc, argv);
  std::fputs(line.out.c_str(), stdout);
  std::fputs(line.err.c_str(), stderr);
  if (line.command == Command::Exit) return line.exitCode;
  if (line.command == Command::Quit) return QuitRunningGame();
  if (!x11::OpenConnection(nullptr)) {
    NoDisplay();
    return 1;
  }
  int code = GameMain();
  x11::CloseConnection();
  return code;
}
