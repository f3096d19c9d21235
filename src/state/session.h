// The game being played.
#pragma once

#include <cstdint>

// The values of SessionRecord.gameType, which stays an int so that the
// simulated desktop's driver can read and set it like any other field.
enum GameType : int { kFreePlay = 0, kTwoMinClock = 1, kGameTo21 = 2, kConsecutiveShots = 3, kTwoPlayer = 4 };

struct SessionRecord {
  int gameType = kFreePlay;                                     // a GameType
  int clockSeconds = 0;                                         // seconds counted in 2 MIN CLOCK and GAME TO 21
  std::uint32_t lastSecondTick = 0;                             // tick of the last counted second
  int currentPlayer = 1;                                        // 1 or 2: whose name is shown and who scores
  int targetPoints = 21;                                        // points that win a 2 PLAYER game
  int inZone = 0, shotPending = 0, basketMade = 0, missed = 0;  // shot judging flags
  int newHighScore = 0;                                         // the last finished game entered a high-score table
  int gameOverScreen = 0;                                       // the game-over screen opens with the next menu
};
extern SessionRecord Session;
