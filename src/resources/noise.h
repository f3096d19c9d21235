// Smooth pseudo-random noise for surface textures; the same values on every
// machine and every run.
#pragma once

#include "resources/vec3.h"

namespace res {

// Value noise in -1..1, smooth in every direction, period-free.
float Noise3(Vec3 p);
// Sum of octaves of Noise3, each twice as fine and half as strong; about -1..1.
float Fractal3(Vec3 p, int octaves);

}  // namespace res
