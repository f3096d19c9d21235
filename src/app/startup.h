// Start-up: the windows, the built-in defaults and the start-up data.
#pragma once

// Work area, window class and both windows, the net's at home; 0 on failure.
int CreateGameWindows();
// Loads the net picture and its mask and places the net window.
void LoadNetPicture();
// The start-up data and the art, the net picture included.
void PrepareGame();
void SetFlightDefaults();
void SetSettingRanges();
