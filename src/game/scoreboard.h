// The scoreboard at the top of the net picture: the shooter's name, the
// minutes-and-seconds clock, both scores and the wind gauge. Each routine
// draws in the form of the display in force: into the net window, or onto
// the full-screen ball window at the net picture's screen position.
#pragma once

// Copies digit cell d (0..9) of the DIGITS picture to (x, y) of the context
// in Windows.dc; any other d draws nothing.
void DrawDigit(int x, int y, int d);

// The name strip, the clock and both scores. Called after every score change
// and by DrawWindGauge.
void DrawScoreboard();

// Redraws only the clock digits that can have changed this second. Called
// once per game second in the timed games.
void UpdateClock();

// The whole net picture, the wind bar and its label, then the scoreboard.
// Called when play resumes, when the net window is put back after damage,
// on a grab that finds the net window damaged, and after the full-screen
// drop of a ball released on the rim. The desktop form ends by giving the
// keyboard focus to the ball window.
void DrawWindGauge();
