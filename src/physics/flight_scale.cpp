/*
 * Fixes the flight's pixel scale from the work area's width and expresses gravity in it;
 * StandardGravity reads the stored Physics.pixelsPerMetre, so that must be set first.
 */
#include "physics/flight_scale.h"

#include "state/physics.h"

namespace {

constexpr int kWorkAreaMetres = 12;
constexpr double kStandardGravity = 9.8;  // metres per second squared

}  // namespace

// Integer division drops the remainder before the conversion: 1366 pixels give 113, not 113.83.
float PixelsPerMetre(int workRight) { return float(workRight / kWorkAreaMetres); }

float StandardGravity() { return float(-kStandardGravity * double(Physics.pixelsPerMetre)); }
