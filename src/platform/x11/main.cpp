// The desktop program: connects to the X display and runs the game.
// `dunkadoo --quit` asks a running game to close (the desktop entry's Quit);
// `--help` and `--version` answer without a display.
#include <X11/Xlib.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/command_line.h"
#include "app/game_main.h"
#include "platform/x11/single_instance.h"
#include "platform/x11/x11_desktop.h"

namespace {

void NoDisplay() {
  const char* name = std::getenv("DISPLAY");
  if (name && *name)
    std::fprintf(stderr, "dunkadoo: cannot open the X display \"%s\"\n", name);
  else
    std::fputs("dunkadoo: no X display to play on (DISPLAY is not set)\n", stderr);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Blocks of a screen's size (the desktop read back in bands, a full
  // repaint) are passing: they go back to the system when freed. Left to
  // itself, glibc raises this threshold after the first such block and keeps
  // the later ones in a heap that does not shrink again.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  CommandLine line = ReadCommandLine(argc, argv);
  std::fputs(line.out.c_str(), stdout);
  std::fputs(line.err.c_str(), stderr);
  if (line.command == Command::Exit) return line.exitCode;
  if (line.command == Command::Quit) return QuitRunningGame();
  if (!x11::OpenConnection(nullptr)) {
    NoDisplay();
    return 1;
  }
  // A game already plays on this display: it came forward instead.
  if (!x11::ClaimTheDisplay()) {
    x11::CloseConnection();
    return 0;
  }
  x11::OpenKeyboardWindow();
  int code = GameMain();
  x11::CloseConnection();
  return code;
}
