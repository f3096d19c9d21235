// What the platform contract needs of a desktop beyond the platform's own
// calls: seeing the screen and giving input as that desktop delivers it.
// Each backend's contract program links one implementation.
#pragma once

#include <string>

#include "platform/draw.h"
#include "platform/window.h"

namespace probe {

// The backend's name in the test output ("sim", "x11", "win32").
extern const char* const kBackend;

// Before each test: a desktop with no window of the game, ready for
// RegisterWindowClass; false when there is none (no display).
bool Start();
// How long a real desktop takes to show what was presented (0 on the sim).
extern const unsigned kSettleMs;
// The screen's pixel at a point of game coordinates, as the player sees it.
plat::Pixel ScreenPixel(int x, int y);
// A left press and release on the window at a client position.
void Click(plat::Window* window, int x, int y);
// A key pressed while the window has the keyboard.
void PressKey(plat::Window* window, int virtualKey);

}  // namespace probe
