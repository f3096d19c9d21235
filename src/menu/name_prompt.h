// The current player panel before a record game: who plays and who leads
// the table, with OK and Change.
#pragma once

#include <cstdint>

void DrawNamePrompt();
bool HandleNamePromptMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
