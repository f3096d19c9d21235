// The throw: the player drags the ball with the left button and lets go.
// While held, the frame loop moves the ball with the cursor and keeps the
// last five positions; the release turns them into a launch velocity.
#pragma once

// Left button pressed on the ball window (window procedure).
void GrabBall();

// Once per game frame while Throw.dragging is set, in place of the flight
// step: the ball follows the cursor and a drag sample is taken.
void SampleDrag();

// The left button let go while dragging: launches the ball from the drag's
// samples, or drops it beside the net when released on the rim.
void ReleaseBall();
