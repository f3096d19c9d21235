// The game's entry points, called by each backend's main().
#pragma once

// Start-up up to the main loop: windows, defaults, options, title, art.
// False when the windows cannot be set up; *exitCode is then the program's
// exit code.
bool StartGame(int* exitCode);
// One pass of the main loop: at most one message, then one frame. False once
// the quit message has arrived; *exitCode is then the program's exit code.
bool RunMainLoopPass(int* exitCode);
// Start-up and the main loop until the quit message: the whole program.
int GameMain();
