// The game being played.
#pragma once

#include <cstdint>

struct SessionRecord {
  int gameType = 0;        // 0 free play, 1 2 MIN CLOCK, 2 GAME TO 21, 3 CONSECUTIVE SHOTS, 4 2 PLAYER
  int clockSeconds = 0;    // seconds counted in game types 1 and 2
  std::uint32_t lastSecondTick = 0;  // tick of the last counted second
  int currentPlayer = 1;   // 1 or 2: whose name is shown and who scores
  int targetPoints = 21;   // points that win a 2 PLAYER game
  int inZone = 0, shotPending = 0, basketMade = 0, missed = 0;  // shot judging flags
  int newHighScore = 0;    // the last finished game entered a high-score table
  int gameOverScreen = 0;  // the game-over screen opens with the next menu
};
extern SessionRecord Session;
