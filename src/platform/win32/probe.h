// What the backend's tests observe of the real desktop, and the system
// input they inject, without including system headers themselves.
#pragma once

#include <cstdint>
#include <string>

#include "platform/draw.h"
#include "platform/window.h"

namespace win32probe {

// The screen's pixel at a point of game coordinates, as the desktop shows it.
plat::Pixel ScreenPixel(int x, int y);
// The clipboard's CF_TEXT, or empty.
std::string ClipboardText();

enum class Input { MouseMove, LeftDown, LeftUp, RightDown, KeyDown, Char, Close, DpiChanged };
// Posts the matching system message (WM_MOUSEMOVE, ...) to the window, as
// Windows would deliver it. DpiChanged takes the new DPI as wParam.
void PostInput(plat::Window* window, Input input, std::uintptr_t wParam, int x = 0, int y = 0);

// As if the game had been told a work area of right x bottom game pixels
// (what a new DPI must keep on the screen).
void SetCourt(int right, int bottom);

// The widths of the window class's large and small icons (0 for none), and
// the sizes the shell asks for.
struct IconSizes {
  int large, small, shellLarge, shellSmall;
};
IconSizes ClassIconSizes();

// Processor time this process has used, in milliseconds.
double ProcessCpuMs();

}  // namespace win32probe
