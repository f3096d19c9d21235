// A finished clip as the bytes of a RIFF/WAVE file (integer PCM).
#pragma once

#include <cstdint>
#include <vector>

#include "resources/sounds/clip.h"

namespace snd {

// bits is 8 (unsigned samples) or 16 (signed, little-endian); samples
// outside [-1, 1] are limited to full scale.
std::vector<std::uint8_t> EncodeWave(const Clip& clip, int bits);

}  // namespace snd
