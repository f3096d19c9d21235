// The title screen and the frame that runs while a menu is up.
#pragma once

#include <cstdint>

// The title picture over the desktop in the middle of the work area, with the
// version. While the title is the current screen this enters menu mode.
void ShowTitle();
// One pass of menu mode: the timed animations of the high-score view and the
// ball selection. No pacing of its own; only the tick tests draw.
void RunMenuFrame();
// Milliseconds until the menu frame has its next step to draw, at least 1;
// 0 when no animation runs on the current screen.
std::uint32_t MenuFrameDueInMs();
