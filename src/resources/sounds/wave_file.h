// A finished clip as the bytes of a RIFF/WAVE file (16-bit PCM).
#pragma once

#include <cstdint>
#include <vector>

#include "resources/sounds/clip.h"

namespace snd {

// 16-bit little-endian PCM at the clip's rate and channel count; samples
// outside [-1, 1] are limited to full scale.
std::vector<std::uint8_t> EncodeWave(const Clip& clip);

}  // namespace snd
