// The surface of each ball kind: colour and shine at a point of the unit
// sphere in the ball's own coordinates, and how the ball is posed and turns.
#pragma once

#include "resources/colour.h"
#include "resources/vec3.h"

namespace res {

enum class BallKind { Basketball, Soccer, Marble, Beach, Baseball, Tennis, Eye, Earth, Happy };
constexpr int kBallKinds = 9;

struct SurfacePoint {
  Rgb albedo;
  float shine = 0.2f;    // strength of the highlight
  float sharpness = 20;  // highlight exponent: higher is smaller and harder
};

SurfacePoint BallSurface(BallKind kind, Vec3 p);

// The ball's pose at cell 0: a tilt about the screen's x axis, then a turn
// about the view axis (radians); and the axis it spins about, in its own
// coordinates.
struct BallPose {
  float tiltX = 0, turnZ = 0;
  Vec3 spinAxis{0, 0, 1};
};
BallPose PoseOf(BallKind kind);

// Land (1) or sea (0) at a latitude and longitude in degrees, smooth along
// the coasts; the world map of the earth ball.
float LandAt(float latitude, float longitude);

}  // namespace res
