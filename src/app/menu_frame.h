// The frame that runs instead of the game frame while a menu is up.
#pragma once

#include <cstdint>

// One pass of menu mode: the timed animations of the high-score view and the
// ball selection. No pacing of its own; only the tick tests draw.
void RunMenuFrame();
// Milliseconds until the menu frame has its next step to draw, at least 1;
// 0 when no animation runs on the current screen.
std::uint32_t MenuFrameDueInMs();
