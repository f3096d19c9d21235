// The rim and the backboard: three collision points in the net picture, and
// the basket between the two rim points.
#pragma once

// Contacts with the front rim, back rim and backboard corner, then the
// basket test. Called by the flight step while Ball.nearNet is set.
void TestRim();

// The contact response: the ball leaves the point along the line through its
// centre with 70 % of its speed. dx, dh: the ball centre's offset from the
// point (heights count upwards).
void BounceOffPoint(int dx, int dh);

// Whether the ball's centre lies inside the hoop: the whole ball between the
// rim points, its centre less than one radius below the rim.
bool BallInHoop();

// Collision point n (1 front rim, 2 back rim, 3 backboard corner) as screen
// x and height.
int RimPointX(int n);
int RimPointH(int n);
