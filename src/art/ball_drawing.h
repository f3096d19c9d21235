// Drawing the ball each frame without flicker or trails, straight on the
// ball window's surface, over the rectangle that covers the ball's previous
// and new square.
#pragma once

// In the desktop display moves the ball window to the union of the two
// squares first. Then the old ball is replaced by the background saved
// under it, and the background under the new square is saved.
void MoveBallFrame();
// Draws the ball through its mask at the new square.
void ComposeBall();
// The desktop display's frame when it would leave the ball window with the
// very pixels it shows now, only elsewhere: the same spin cell and ball,
// the same window size, the ball at the same place in it, and nothing else
// drawn there since the last frame. Then moving the window is the whole
// frame. False, doing nothing, when the frame must be drawn.
bool MoveBallKeepingPixels();
// The ball's sprite was made anew (another kind, size or scale): the next
// frame is drawn whole.
void ForgetShownBall();
// Where the new square lies on the ball window's surface this frame.
int BallSquareX();
int BallSquareY();
// Draws the ball with its mask straight into the ball window at (0, 0): the
// resting ball after its window was damaged.
void DrawBallInPlace();
