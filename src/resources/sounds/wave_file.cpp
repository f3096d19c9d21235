/*
 * Writes a fixed 44-byte header and then the samples, every number low byte first whatever the
 * machine's own byte order.
 */
#include "resources/sounds/wave_file.h"

#include <algorithm>
#include <cmath>

namespace snd {
namespace {

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xffffu);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeWave(const Clip& clip) {
  const std::uint32_t bytesPerSample = 2;
  std::uint32_t channels = std::uint32_t(clip.channels);
  std::uint32_t dataSize = std::uint32_t(clip.samples.size()) * bytesPerSample;

  std::vector<std::uint8_t> out;
  // The header is 12 bytes of RIFF and WAVE, 24 of format chunk and 8 of data chunk heading.
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  // Counts what follows this field, so 8 less than the whole file: 36 + dataSize.
  Put32(out, 4 + (8 + 16) + (8 + dataSize));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // integer PCM
  Put16(out, channels);
  Put32(out, std::uint32_t(clip.rate));
  Put32(out, std::uint32_t(clip.rate) * channels * bytesPerSample);
  Put16(out, channels * bytesPerSample);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataSize);
  for (float s : clip.samples) {
    float x = std::clamp(s, -1.0f, 1.0f);
    // Going through int16 keeps the two's complement bits: -1.0 becomes -32767, stored as 01 80.
    Put16(out, std::uint32_t(std::uint16_t(std::int16_t(std::lround(32767.0f * x)))));
  }
  return out;
}

}  // namespace snd
