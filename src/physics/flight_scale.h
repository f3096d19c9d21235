// How the flight's metres lie on the screen: the work area is twelve metres
// wide, and standard gravity pulls the ball down at 9.8 metres per second
// squared in those pixels.
#pragma once

// Pixels per metre on a work area workRight pixels wide (whole pixels).
float PixelsPerMetre(int workRight);
// -9.8 metres per second squared at Physics.pixelsPerMetre, px/s^2.
float StandardGravity();
