// The panel that closes a game: GAME OVER, the congratulation for a new high
// score, the winner of a 2 PLAYER game, and OK back to play.
#pragma once

#include <cstdint>

// Paints the panel in the middle of the work area, then clears the finished
// game's scores, clock and new-high-score flag, so a second paint shows
// neither the congratulation nor player 1 as the winner.
void DrawGameOver();

// The name the panel gives as the winner of a 2 PLAYER game: player 1 only
// with more points; a tie goes to player 2.
const char* WinnerName();

// Paint, cursor request and left button up of the game-over screen; true
// when the screen took the message.
bool HandleGameOverMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
