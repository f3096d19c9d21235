// Menu mode's dispatcher: every message of either window while a menu is
// up, offered to the screens in their fixed order.
#pragma once

#include <cstdint>

void HandleMenuMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
