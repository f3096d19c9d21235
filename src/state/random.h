// The game's pseudo-random numbers: the classic linear congruential
// generator, 0 to 32767, so that a seed gives the same run everywhere.
#pragma once

#include <cstdint>

void SeedRandom(std::uint32_t seed);
int RandomNumber();
