/*
 * Overwrites the player records and options in place, whatever they held before.
 */
#include "state/defaults.h"

#include <cstring>

#include "state/players.h"
#include "state/settings.h"

void SetBuiltInDefaults() {
  // Twenty characters padded with spaces, and the terminating zero as the 21st byte.
  std::memcpy(Players.p1Name, "Player 1            ", 21);
  std::memcpy(Players.p2Name, "Player 2            ", 21);
  Players.p1Score = Players.p2Score = 0;
  // Both players get 100, 220, 100.
  for (int i = 0; i < 3; ++i) Players.p1Colour[i] = Players.p2Colour[i] = i == 1 ? 220 : 100;
  Settings.soundEffects = 1;
  Settings.promptForName = 1;
  Settings.hideKey = 'h';
  Settings.mouseSensitivity = kSensitivityDefault;
  Settings.showShotZone = 1;
  Settings.backgroundPicture = 1;
  Settings.freezeBackground = 0;
  Settings.showMessage = 1;
}
