// The title screen's messages: a click on its play area starts play, Escape
// or F12 leave it for the desktop.
#pragma once

#include <cstdint>

// True when the title screen handled the message.
bool HandleTitleMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
