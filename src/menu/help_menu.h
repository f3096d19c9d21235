// The help menu: underlined questions that open the help pages, and OK.
#pragma once

#include <cstdint>

void DrawHelpMenu();
bool HandleHelpMenuMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
// The cursor of the help screens: the link hand once over a link, else the arrow.
void AnswerHelpCursor();
