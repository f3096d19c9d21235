// The main menu: the right-click menu of play.
#pragma once

#include <cstdint>

void DrawMainMenu();
// True when the main menu handled the message.
bool HandleMainMenuMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
