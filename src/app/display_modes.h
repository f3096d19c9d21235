// The two ways of showing play: the desktop display (the ball and the net as
// small windows over the desktop) and the full-screen display (the ball
// window over the whole work area, showing BACK.BMP or a frozen desktop).
#pragma once

// Puts play back on the screen after a menu, the title or the hide key, in
// the display the options choose, and serves the ball from the middle.
void ResumePlay();
// Switches to the full-screen display.
void EnterFullScreen();
// Serves the ball anew from the middle of the full-screen display, the ball
// drawn at (ballX, ballY) taken off first, so that one ball shows.
void ServeAnewInFullScreen(int ballX, int ballY);
// The ball window's paint request in play: redraws the full-screen display
// and serves the ball anew. Does nothing on the desktop display.
void RepaintFullScreen();
