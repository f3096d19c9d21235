// The options kept in the options file, and beside them the ranges of the
// mouse sensitivity, the ball kind and the version, which the file does not keep.
#pragma once

#include "state/version.h"

struct SettingsRecord {
  int soundEffects = 1;        // SOUND
  int promptForName = 1;       // PROMPT FOR NAME
  int showMessage = 1;         // help panel over the full-screen background (M toggles)
  int backgroundPicture = 0;   // BACKGROUND PICTURE: play over BACK.BMP
  int freezeBackground = 0;    // FREEZE BACKGROUND: play over a still copy of the desktop
  int showShotZone = 0;        // SHOW SHOT ZONE on the full-screen background
  char hideKey = 'h';          // hides the game; letter case does not matter
  float mouseSensitivity = 0;  // MOUSE SENSITIVITY, 2.0..8.0
  float mouseSensitivityDefault = 0, mouseSensitivityMax = 0, mouseSensitivityMin = 0;
  int ballKind = 0;                  // 0..8, not kept in the file
  float fileVersion = kGameVersion;  // the game's version, shown on the about page; never read from the file
};
extern SettingsRecord Settings;
