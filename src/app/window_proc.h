// The one window procedure of both game windows.
#pragma once

#include <cstdint>

#include "platform/messages.h"

std::intptr_t GameWindowProc(plat::Window* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
// Escape or F12 in play: closes the game, which writes the options.
void QuitGame();
// A right press in play opens menu mode; the net window's press leaves the
// current screen flag alone.
void OpenMenuFromPlay(bool fromNetWindow);
