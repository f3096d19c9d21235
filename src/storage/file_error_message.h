// The one message of the file code, drawn in the ball window.
#pragma once

// Draws "Could not open File" in black at (5, 10) of the ball window.
void ShowFileErrorMessage();
