// The panel before a game: its goal in two lines and GO!.
#pragma once

#include <cstdint>

#include "menu/menu_framework.h"

// The two lines for a game type 1..4; empty texts for any other type.
struct InstructionLines {
  PanelText first, second;
};
InstructionLines InstructionsFor(int gameType);

// Paints the panel in the middle of the work area for Session.gameType.
void DrawInstructions();

// Paint and left button up of the instructions screen (any click starts the
// game); true when the screen took the message.
bool HandleInstructionsMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
