// The standard games menu: the three record games.
#pragma once

#include <cstdint>

void DrawStandardGamesMenu();
bool HandleStandardGamesMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
