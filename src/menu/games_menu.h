// The games menu: STANDARD, 2 PLAYER, CUSTOMIZE and back.
#pragma once

#include <cstdint>

void DrawGamesMenu();
bool HandleGamesMenuMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
