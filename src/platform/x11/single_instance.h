// One game per X display. The running game owns a selection of its own, as
// X managers do; a second start, or `dunkadoo --quit`, finds the owner's
// window through it and sends it a request.
#pragma once

#include <X11/Xlib.h>

namespace x11 {

// At start-up, on the game's connection: makes this the one game of the
// display. False when another game runs there; it was asked to come forward
// (and show again if hidden), and this start should end with 0.
bool ClaimTheDisplay();

// A request from another start to the selection's window: what it asks for.
enum class Request { Nothing, ComeForward, Quit };
Request RequestIn(const XClientMessageEvent& event);

}  // namespace x11

// `dunkadoo --quit`: asks the running game of the display to close, as its
// window manager's close would. 0 when it was asked, 1 when no game runs or
// there is no display.
int QuitRunningGame();
