// Ball flight: a closed-form, time-based model. The height is computed from
// the start of the current vertical arc, the left edge from the start of the
// current horizontal segment; a bounce opens a new arc or segment from the
// last drawn position.
#pragma once

#include <cstdint>

// Starts a new flight at left edge x and height h (of the top edge) with the
// horizontal velocity vx0 and the vertical launch velocity vy, px/s.
// Called by the throw, the drop beside the net, the restart under the net
// after a basket and start-up.
void LaunchBall(float x, float h, float vx0, float vy);
// The previous step's position becomes the ball's present one, so that the
// first step of a new flight compares with where the flight starts, not with
// where the ball was before it was picked up or moved; a flight that starts
// inside the hoop scores no basket until the ball has left it. Part of
// LaunchBall; the throw, which sets up its flight itself, calls it too.
void StartFromHere();

// One flight step: called by the game frame once per frame while the ball
// is neither held nor at rest, and once directly after a launch.
void StepFlight();

// Floor or ceiling bounce: a new vertical arc, reversed and damped.
void BounceVertical();

// Left or right edge bounce: a new horizontal segment, reversed and damped.
void BounceWall();

// Chooses the rotation cell of the ball strip; called by the game frame
// after the ball is drawn, with the tick read at the start of the frame.
void UpdateSpinFrame(std::uint32_t frameTick);
