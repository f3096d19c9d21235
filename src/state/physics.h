// Flight parameters. Pixels, seconds; upward and rightward positive.
#pragma once

struct PhysicsRecord {
  float pixelsPerMetre = 0;  // workRight / 12 (integer division)
  float gravity = 0;         // vertical acceleration, px/s^2, negative
  float gravityDefault = 0, gravitySlider = 0, gravityMax = 0, gravityMin = 0;  // GRAVITY setting
  float wind = 0;                                                   // horizontal acceleration, px/s^2, + blows right
  float windDefault = 0, windSlider = 0, windMax = 0, windMin = 0;  // WIND setting
  float airDrag = 0;                                                // horizontal drag coefficient (0.6)
  float maxThrowSpeed = 0;  // limit of each launch velocity component, px/s (BALL SPEED)
  float maxThrowSpeedDefault = 0, maxThrowSpeedMax = 0, maxThrowSpeedMin = 0;
  float sensitivity = 0;  // live copy of Settings.mouseSensitivity
  float ballSizeDefault = 0, ballSizeSlider = 0, ballSizeMax = 0, ballSizeMin = 0;  // BALL SIZE setting
  int ballSizeWanted = 0;  // size the next ball-image rebuild applies
};
extern PhysicsRecord Physics;
