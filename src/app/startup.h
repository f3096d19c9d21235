// Start-up: the windows, the built-in defaults and the start-up data.
#pragma once

#include <cstdint>

// Work area, window class and both windows, the net's at home; 0 on failure.
int CreateGameWindows();
// Loads the net picture and its mask and places the net window.
void LoadNetPicture();
// The start-up data; the art, the net picture included, is left to idle
// time (see MakeArtFor).
void PrepareGame();
// Makes at once the art start-up left to idle time, unless only the title
// is up and the message (MsgNone: the pass's frame) needs none of it.
void MakeArtFor(std::uint32_t message);
// Makes at once whatever start-up left of the art to idle time.
void MakeStartUpArtNow();
void SetFlightDefaults();
void SetSettingRanges();
