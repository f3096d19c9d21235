// The seven help pages: one screen whichever page flag is set.
#pragma once

#include <cstdint>

#include "menu/help_page_texts.h"

void DrawHelpPage(HelpPage page);
// True when any page flag is set.
bool HelpPageShowing();
bool HandleHelpPageMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
