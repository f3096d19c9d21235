// Start-up: the windows, the built-in defaults and the start-up data.
#pragma once

// Work area, window class, both windows and the net picture; 0 on failure.
int CreateGameWindows();
// Loads the net picture and its mask and places the net window.
void LoadNetPicture();
// The start-up data and the art.
void PrepareGame();
void SetFlightDefaults();
void SetSettingRanges();
