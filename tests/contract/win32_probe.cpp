// The contract's view of Windows (or Wine): the screen's pixels, and input
// posted to our windows as the system delivers it.
#include "desktop_probe.h"
#include "platform/win32/probe.h"

namespace probe {

const char* const kBackend = "win32";
const unsigned kSettleMs = 120;

bool Start() {
  int right = 0, bottom = 0;
  plat::GetWorkArea(&right, &bottom);
  return right > 300 && bottom > 200;
}

plat::Pixel ScreenPixel(int x, int y) { return win32probe::ScreenPixel(x, y); }

void Click(plat::Window* window, int x, int y) {
  constexpr std::uintptr_t kMkLeft = 0x01;
  win32probe::PostInput(window, win32probe::Input::LeftDown, kMkLeft, x, y);
  win32probe::PostInput(window, win32probe::Input::LeftUp, 0, x, y);
}

void PressKey(plat::Window* window, int virtualKey) {
  win32probe::PostInput(window, win32probe::Input::KeyDown, std::uintptr_t(virtualKey));
}

}  // namespace probe
