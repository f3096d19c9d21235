// Where the net picture is drawn in the display in force: the net window at
// its own origin (desktop display), or the full-screen ball window at the
// net picture's screen position.
#pragma once

#include "platform/window.h"

struct NetTarget {
  plat::Window* window = nullptr;  // the window drawn into
  int x = 0, y = 0;                // where the net picture's (0, 0) lies in it
};

NetTarget CurrentNetTarget();
