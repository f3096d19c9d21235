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

std::vector<std::uint8_t> EncodeWave(const Clip& clip, int bits) {
  std::uint32_t bytesPerSample = bits == 8 ? 1 : 2;
  std::uint32_t channels = std::uint32_t(clip.channels);
  std::uint32_t dataSize = std::uint32_t(clip.samples.size()) * bytesPerSample;
  std::uint32_t pad = dataSize & 1;  // chunks are word-aligned

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize + pad);
  PutTag(out, "RIFF");
  Put32(out, 4 + (8 + 16) + (8 + dataSize + pad));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // integer PCM
  Put16(out, channels);
  Put32(out, std::uint32_t(clip.rate));
  Put32(out, std::uint32_t(clip.rate) * channels * bytesPerSample);
  Put16(out, channels * bytesPerSample);
  Put16(out, std::uint32_t(bits == 8 ? 8 : 16));
  PutTag(out, "data");
  Put32(out, dataSize);
  for (float s : clip.samples) {
    float x = std::clamp(s, -1.0f, 1.0f);
    if (bits == 8) {
      out.push_back(std::uint8_t(std::lround(128.0f + 127.0f * x)));
    } else {
      Put16(out, std::uint32_t(std::uint16_t(std::int16_t(std::lround(32767.0f * x)))));
    }
  }
  if (pad) out.push_back(0);
  return out;
}

}  // namespace snd
