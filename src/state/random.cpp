/*
 * Steps one shared 32-bit state, wrapping modulo 2^32, and returns bits 16 to 30.
 */
#include "state/random.h"

namespace {
std::uint32_t state = 1;
}

void SeedRandom(std::uint32_t seed) { state = seed; }

int RandomNumber() {
  state = state * 214013u + 2531011u;
  return int((state >> 16) & 0x7FFFu);
}
