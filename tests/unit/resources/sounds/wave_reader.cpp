/*
 * Walks the chunks of a WAVE image held in memory, checks its sizes and format fields against each
 * other, then turns the interleaved samples into one float vector per channel. The first check
 * that fails ends the work with its message. Format fields go into the result as they are read, so
 * after an error it may be partly filled. Samples are converted after the whole walk, so the order
 * of the chunks does not matter.
 */
#include "wave_reader.h"

#include <cstring>

namespace sound_test {
namespace {

// Little-endian: the bytes 34 12 (hex) give 0x1234.
std::uint32_t Read16(const std::uint8_t* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t Read32(const std::uint8_t* p) { return Read16(p) | Read16(p + 2) << 16; }

}  // namespace

std::string DecodeWave(const std::uint8_t* bytes, std::size_t size, Decoded* out) {
  if (bytes == nullptr || size < 12) return "too short for a RIFF header";
  if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return "not RIFF/WAVE";
  // The stored size leaves out the tag and the size field itself, so a 44-byte file must say 36.
  if (Read32(bytes + 4) != size - 8) return "RIFF size does not match the file";
  const std::uint8_t* data = nullptr;
  std::uint32_t dataSize = 0;
  bool haveFormat = false;
  for (std::size_t at = 12; at < size;) {
    if (size - at < 8) return "truncated chunk header";
    std::uint32_t chunkSize = Read32(bytes + at + 4);
    const std::uint8_t* body = bytes + at + 8;
    // Eight bytes are known to remain here, so the subtraction cannot wrap.
    if (chunkSize > size - at - 8) return "chunk runs past the end";
    if (std::memcmp(bytes + at, "fmt ", 4) == 0) {
      if (chunkSize < 16) return "fmt chunk too small";
      if (Read16(body) != 1) return "not integer PCM";
      out->channels = int(Read16(body + 2));
      out->rate = int(Read32(body + 4));
      std::uint32_t byteRate = Read32(body + 8), blockAlign = Read16(body + 12);
      out->bits = int(Read16(body + 14));
      if (out->bits != 8 && out->bits != 16) return "unexpected sample size";
      if (out->channels < 1 || out->channels > 2) return "unexpected channel count";
      if (blockAlign != std::uint32_t(out->channels * out->bits / 8)) return "block align inconsistent";
      if (byteRate != std::uint32_t(out->rate) * blockAlign) return "byte rate inconsistent";
      haveFormat = true;
    } else if (std::memcmp(bytes + at, "data", 4) == 0) {
      data = body;
      dataSize = chunkSize;
    }
    // Chunks are padded to an even length: a body of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + std::size_t(chunkSize) + (chunkSize & 1);
    if (at > size) return "chunk padding runs past the end";
  }
  if (!haveFormat) return "no fmt chunk";
  if (data == nullptr) return "no data chunk";
  std::size_t block = std::size_t(out->channels * out->bits / 8);
  if (dataSize % block != 0) return "data is not whole frames";
  std::size_t frames = dataSize / block;
  out->channel.assign(std::size_t(out->channels), std::vector<float>(frames));
  for (std::size_t f = 0; f < frames; ++f)
    for (int c = 0; c < out->channels; ++c) {
      // In 16-bit stereo, frame 3 of channel 1 starts at 3 * 4 + 2 = 14. Eight-bit samples are
      // unsigned around 128, 16-bit ones signed.
      const std::uint8_t* p = data + f * block + std::size_t(c * out->bits / 8);
      out->channel[std::size_t(c)][f] =
          out->bits == 8 ? (float(p[0]) - 128.0f) / 128.0f : float(std::int16_t(Read16(p))) / 32768.0f;
    }
  return "";
}

}  // namespace sound_test
