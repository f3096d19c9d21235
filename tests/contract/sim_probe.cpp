// The contract's view of the simulated desktop: its screen and its injected
// input, which goes through the desktop's own hit test.
#include "desktop_probe.h"
#include "platform/sim/sim.h"

namespace probe {

const char* const kBackend = "sim";
const unsigned kSettleMs = 0;

bool Start() {
  sim::Reset(sim::Config{});
  return true;
}

plat::Pixel ScreenPixel(int x, int y) { return sim::ScreenPixel(x, y); }

void Click(plat::Window* window, int x, int y) {
  plat::Rect r = plat::PopupRect(window);
  sim::MovePointer(r.left + x, r.top + y);
  sim::PressButton(true, true);
  sim::PressButton(true, false);
}

void PressKey(plat::Window*, int virtualKey) { sim::PressKey(virtualKey); }

}  // namespace probe
