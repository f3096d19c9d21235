// The two-player names screen: both names in their colours, a Change button
// for each, and OK on to the instructions.
#pragma once

#include <cstdint>

void DrawPlayerNames();

// Paint and left button up of the names screen; true when it took the message.
bool HandlePlayerNamesMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
