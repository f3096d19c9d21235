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
// Where the new square lies on the ball window's surface this frame.
int BallSquareX();
int BallSquareY();
// Draws the ball with its mask straight into the ball window at (0, 0): the
// resting ball after its window was damaged.
void DrawBallInPlace();
