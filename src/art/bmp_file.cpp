// BMP pictures: the Windows headers (40, 52, 56, 108 and 124 bytes), the OS/2
// ones (12, 16 and 64 bytes), 1, 2, 4 and 8 bits through a palette, 16, 24 and
// 32 bits direct or through bit masks, and RLE8/RLE4. Alpha is ignored: the
// picture is a background, so every pixel comes out opaque.
//
// Every size the file states is checked against the bytes really there before
// anything is allocated or read, so a damaged file is refused, never trusted.
#include "art/bmp_file.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "storage/regular_file.h"

namespace {

using Byte = std::uint8_t;

constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = std::int64_t(64) << 20;
// The largest picture at 32 bits, plus room for headers, profiles and gaps.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(kMaxPixels) * 4 + (std::uintmax_t(16) << 20);
// RLE can leave most of a picture unwritten, so a tiny file could name a huge
// one. Real encoders never get near this many pixels per byte of data.
constexpr std::int64_t kMaxRlePixelsPerByte = 4096;

enum Compression : std::uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitfields = 3,
  kAlphaBitfields = 6,
};

std::uint32_t U16(const Byte* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t U32(const Byte* p) { return U16(p) | U16(p + 2) << 16; }
std::int32_t S32(const Byte* p) { return std::int32_t(U32(p)); }

// One colour channel of a direct-colour pixel: which bits, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t max = 0;  // largest value of the field; 0 = the channel is absent
};

// Only masks of consecutive bits make sense as a colour field.
bool MakeChannel(std::uint32_t mask, Channel* channel) {
  channel->mask = mask;
  if (mask == 0) return true;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  std::uint64_t field = std::uint64_t(mask) >> shift;
  if ((field & (field + 1)) != 0) return false;
  channel->shift = shift;
  channel->max = field;
  return true;
}

int ChannelValue(std::uint32_t pixel, const Channel& channel) {
  if (channel.max == 0) return 0;
  std::uint64_t value = std::uint64_t(pixel & channel.mask) >> channel.shift;
  return int((value * 255 + channel.max / 2) / channel.max);
}

struct Layout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // always positive here
  bool topDown = false;
  int bitCount = 0;
  std::uint32_t compression = kRgb;
  std::size_t pixelOffset = 0;
  std::vector<plat::Pixel> palette;
  Channel red, green, blue;
};

// Reads the headers, the masks and the palette; false when any of them is
// damaged, of a kind we do not read, or does not fit in the file.
bool ReadLayout(const Byte* data, std::size_t size, Layout* out) {
  if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t pixelOffset = U32(data + 10);
  const std::uint32_t headerSize = U32(data + 14);
  const bool core = headerSize == 12;
  const bool os2 = headerSize == 16 || headerSize == 64;
  if (!core && !os2 && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
      headerSize != 124)
    return false;
  if (14 + std::size_t(headerSize) > size) return false;
  const Byte* h = data + 14;

  std::int64_t width, height;
  std::uint32_t planes, compression = kRgb, coloursUsed = 0;
  if (core) {
    width = U16(h + 4);
    height = U16(h + 6);
    planes = U16(h + 8);
    out->bitCount = int(U16(h + 10));
  } else {
    width = S32(h + 4);
    height = S32(h + 8);
    planes = U16(h + 12);
    out->bitCount = int(U16(h + 14));
    if (headerSize >= 20) compression = U32(h + 16);
    if (headerSize >= 36) coloursUsed = U32(h + 32);
  }
  if (planes != 1) return false;
  out->topDown = height < 0;
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return false;
  out->width = width;
  out->height = height;

  // OS/2 numbers its compressions differently from 3 on (Huffman, RLE24).
  const int bits = out->bitCount;
  switch (compression) {
    case kRgb:
      if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
      break;
    case kRle8:
      if (bits != 8 || out->topDown) return false;
      break;
    case kRle4:
      if (bits != 4 || out->topDown) return false;
      break;
    case kBitfields:
    case kAlphaBitfields:
      if (os2 || (bits != 16 && bits != 32)) return false;
      break;
    default: return false;
  }
  out->compression = compression;

  std::size_t paletteStart = 14 + std::size_t(headerSize);
  if (bits >= 16) {
    std::uint32_t masks[3] = {0x7C00u, 0x03E0u, 0x001Fu};
    if (bits == 32) masks[0] = 0xFF0000u, masks[1] = 0xFF00u, masks[2] = 0xFFu;
    if (compression == kBitfields || compression == kAlphaBitfields) {
      // Headers from 52 bytes on hold the masks; a 40-byte one is followed by them.
      const Byte* m = h + 40;
      if (headerSize == 40) {
        paletteStart += compression == kAlphaBitfields ? 16 : 12;
        if (paletteStart > size) return false;
      }
      masks[0] = U32(m), masks[1] = U32(m + 4), masks[2] = U32(m + 8);
      if (masks[0] == 0 && masks[1] == 0 && masks[2] == 0) return false;
      if (bits == 16 && ((masks[0] | masks[1] | masks[2]) >> 16) != 0) return false;
    }
    if (!MakeChannel(masks[0], &out->red) || !MakeChannel(masks[1], &out->green) || !MakeChannel(masks[2], &out->blue))
      return false;
    // Whatever lies before the pixels (an optional palette, a gap) is skipped.
    if (pixelOffset < paletteStart) return false;
  } else {
    const std::size_t entrySize = core ? 3 : 4;
    if (pixelOffset < paletteStart) return false;
    const std::size_t room = (std::size_t(pixelOffset) - paletteStart) / entrySize;
    const std::size_t most = std::size_t(1) << bits;
    std::size_t count;
    if (coloursUsed != 0) {
      // The palette must end before the pixels; entries beyond what the
      // pixels can index are skipped.
      if (coloursUsed > room) return false;
      count = coloursUsed < most ? coloursUsed : most;
    } else {
      count = room < most ? room : most;
    }
    if (count == 0 || paletteStart + count * entrySize > size) return false;
    out->palette.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Byte* e = data + paletteStart + i * entrySize;
      out->palette[i] = plat::OpaquePixel({e[2], e[1], e[0]});
    }
  }
  if (pixelOffset >= size) return false;
  out->pixelOffset = pixelOffset;
  return true;
}

plat::Bitmap* DecodeRows(const Byte* data, std::size_t size, const Layout& layout) {
  const int bits = layout.bitCount;
  const std::uint64_t stride = (std::uint64_t(layout.width) * std::uint64_t(bits) + 31) / 32 * 4;
  if (stride * std::uint64_t(layout.height) > size - layout.pixelOffset) return nullptr;

  plat::Bitmap* bitmap = plat::MakeBitmap(int(layout.width), int(layout.height), 1);
  const int width = bitmap->width;
  const std::size_t colours = layout.palette.size();
  for (int row = 0; row < bitmap->height; ++row) {
    const Byte* src = data + layout.pixelOffset + std::size_t(row) * std::size_t(stride);
    const int y = layout.topDown ? row : bitmap->height - 1 - row;
    plat::Pixel* dst = &bitmap->PixelAt(0, y);
    if (bits <= 8) {
      const int perByte = 8 / bits;
      const unsigned fieldMask = (1u << bits) - 1;
      for (int x = 0; x < width; ++x) {
        const int shift = 8 - bits * (x % perByte + 1);
        const unsigned index = (src[x / perByte] >> shift) & fieldMask;
        if (index >= colours) {
          plat::FreeBitmap(bitmap);
          return nullptr;
        }
        dst[x] = layout.palette[index];
      }
    } else if (bits == 24) {
      for (int x = 0; x < width; ++x, src += 3) dst[x] = plat::OpaquePixel({src[2], src[1], src[0]});
    } else {
      for (int x = 0; x < width; ++x) {
        std::uint32_t value;
        if (bits == 16) {
          value = U16(src);
          src += 2;
        } else {
          value = U32(src);
          src += 4;
        }
        dst[x] = plat::OpaquePixel(
            {ChannelValue(value, layout.red), ChannelValue(value, layout.green), ChannelValue(value, layout.blue)});
      }
    }
  }
  return bitmap;
}

// RLE8 and RLE4: runs of one index (RLE4: two alternating ones), literal
// runs, end of line, end of picture and jumps. Pixels the data never reaches
// take palette entry 0. Anything that would write outside the picture, read
// past the data or use a missing colour refuses the file.
plat::Bitmap* DecodeRle(const Byte* data, std::size_t size, const Layout& layout) {
  const std::size_t end = size;
  const std::int64_t dataBytes = std::int64_t(end - layout.pixelOffset);
  if (layout.width * layout.height > (dataBytes + 16) * kMaxRlePixelsPerByte) return nullptr;

  plat::Bitmap* bitmap = plat::MakeBitmap(int(layout.width), int(layout.height), 1);
  const int width = bitmap->width, height = bitmap->height;
  const std::size_t colours = layout.palette.size();
  const bool four = layout.compression == kRle4;
  for (plat::Pixel& p : bitmap->pixels) p = layout.palette[0];

  std::size_t p = layout.pixelOffset;
  int x = 0, y = 0;  // y counts rows from the bottom
  auto put = [&](unsigned index) {
    if (index >= colours) return false;
    bitmap->PixelAt(x++, height - 1 - y) = layout.palette[index];
    return true;
  };
  bool ok = false;
  while (true) {
    if (end - p < 2) {
      ok = y >= height;  // every row was done; only the end mark is missing
      break;
    }
    const unsigned count = data[p], value = data[p + 1];
    p += 2;
    if (count > 0) {
      if (y >= height || x + int(count) > width) break;
      bool good = true;
      for (unsigned i = 0; i < count && good; ++i) good = put(four ? (i % 2 == 0 ? value >> 4 : value & 15u) : value);
      if (!good) break;
    } else if (value == 0) {
      x = 0;
      if (y < height) ++y;
    } else if (value == 1) {
      ok = true;
      break;
    } else if (value == 2) {
      if (end - p < 2) break;
      x += data[p];
      y += data[p + 1];
      p += 2;
      if (x > width || y > height) break;
    } else {
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      const std::size_t padded = bytes + (bytes & 1);
      if (end - p < padded || y >= height || x + int(value) > width) break;
      bool good = true;
      for (unsigned i = 0; i < value && good; ++i)
        good = put(four ? (i % 2 == 0 ? data[p + i / 2] >> 4 : data[p + i / 2] & 15u) : data[p + i]);
      if (!good) break;
      p += padded;
    }
  }
  if (!ok) {
    plat::FreeBitmap(bitmap);
    return nullptr;
  }
  return bitmap;
}

}  // namespace

plat::Bitmap* DecodeBmp(const unsigned char* data, std::size_t size) {
  if (data == nullptr) return nullptr;
  try {
    Layout layout;
    if (!ReadLayout(data, size, &layout)) return nullptr;
    if (layout.compression == kRle8 || layout.compression == kRle4) return DecodeRle(data, size, layout);
    return DecodeRows(data, size, layout);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

plat::Bitmap* ReadBmpFile(const std::string& path) {
  FileRead why = FileRead::Missing;
  std::FILE* file = OpenRegularFile(path, false, &why);
  if (file == nullptr) return nullptr;
  plat::Bitmap* bitmap = nullptr;
  long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
  if (size >= 0 && std::uintmax_t(size) <= kMaxFileBytes && std::fseek(file, 0, SEEK_SET) == 0) {
    try {
      std::vector<Byte> bytes(static_cast<std::size_t>(size));
      // A file that shrank meanwhile is decoded as far as it goes.
      const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
      bitmap = DecodeBmp(bytes.data(), got);
    } catch (const std::bad_alloc&) {
      bitmap = nullptr;
    }
  }
  std::fclose(file);
  return bitmap;
}
