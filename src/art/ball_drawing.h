// Drawing the ball each frame without flicker or trails: the rectangle that
// covers the ball's previous and new square is composed off screen and
// copied to the screen in one piece.
#pragma once

// Builds this frame's composition in Art.frameDC: what the screen shows over
// the union of the two squares, the old ball replaced by the background saved
// under it, and the background under the new square saved. In the desktop
// display the ball window is moved to the union first.
void MoveBallFrame();
// Draws the ball through its mask into the composition at the new square.
void ComposeBall();
// Copies the composition to the screen.
void ShowBallFrame();
// Draws the ball with its mask straight into the ball window at (0, 0): the
// resting ball after its window was damaged.
void DrawBallInPlace();
