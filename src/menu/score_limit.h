// SET SCORE LIMIT of a 2 PLAYER game: a slider from 2 to 98 with a two-digit
// display and OK.
#pragma once

#include <cstdint>

// The limit a slider drag at client x gives (51 < x < 149), and the knob
// position the panel shows for a limit.
int TargetPointsAtSliderX(int x);
int TargetPointsKnobX(int targetPoints);

void DrawScoreLimit();

// Paint, drag and left button up of the score-limit screen; true when the
// screen took the message.
bool HandleScoreLimitMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
