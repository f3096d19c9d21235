// A strict reader of the game's WAVE files, for the tests: checks the RIFF
// structure and returns the samples as floats per channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_test {

struct Decoded {
  int rate = 0, channels = 0, bits = 0;
  std::vector<std::vector<float>> channel;  // [channel][frame], in [-1, 1]
};

// Empty error on success; otherwise what is wrong with the file.
std::string DecodeWave(const std::uint8_t* bytes, std::size_t size, Decoded* out);

}  // namespace sound_test
