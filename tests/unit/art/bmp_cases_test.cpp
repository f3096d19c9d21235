// The BMP reader on hand-made files: every kind it reads gives the same small
// picture, and damaged or hostile variants are refused.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/bmp_file.h"
#include "fixtures/temp_home.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The test picture: 5 x 3 (odd, so rows need padding), indices top row first.
constexpr int kW = 5, kH = 3;
// The indices 0 to 3 use the whole palette. Depths with fewer values fold them with a modulo: at 1
// bit, index 3 becomes 3 % 2 = 1 and turns white. PixelRows and ExpectTestPicture must fold in the
// same way, or good files would fail.
constexpr int kIndex[kH][kW] = {{0, 1, 2, 3, 0}, {1, 2, 3, 0, 1}, {3, 3, 2, 1, 0}};
// Colours with components 0 or 255 survive every field width exactly.
const std::uint32_t kPalette[4] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FFFF};

// Low byte first, as BMP stores its numbers: 0x1234 becomes 34 12. Both bytes must already exist
// in b; nothing is grown here.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = std::uint8_t(v);
  b[at + 1] = std::uint8_t(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}
// Grows the buffer first, since Put16 only overwrites bytes that exist.
void Add16(Bytes& b, std::uint32_t v) {
  b.resize(b.size() + 2);
  Put16(b, b.size() - 2, v);
}
void Add32(Bytes& b, std::uint32_t v) {
  b.resize(b.size() + 4);
  Put32(b, b.size() - 4, v);
}

// Recipe for one file, turned into bytes by MakeBmp. The tests fill it with designated
// initializers, which must follow the order of the fields here.
struct Spec {
  int headerSize = 40;  // 12 = OS/2 core header
  int bits = 8;
  std::uint32_t compression = 0;
  bool topDown = false;
  int colours = 4;                        // palette entries written
  std::vector<std::uint32_t> masks = {};  // written after a 40-byte header, inside a larger one
  Bytes rle = {};                         // pixel data for RLE; otherwise made from the picture
};

// Packs the picture's rows as a BMP file stores them.
Bytes PixelRows(const Spec& spec) {
  // Each row is rounded up to a multiple of 4 bytes. At 8 bits, (40 + 31) / 32 * 4 = 8 bytes hold
  // 5 pixels and 3 of padding; at 1 bit, 36 / 32 * 4 = 4.
  const std::size_t stride = (std::size_t(kW) * std::size_t(spec.bits) + 31) / 32 * 4;
  Bytes out(stride * kH, 0);
  for (int row = 0; row < kH; ++row) {
    // BMP rows normally run from the bottom up, so file row 0 holds picture row 2. A top-down file
    // keeps the picture's order.
    const int y = spec.topDown ? row : kH - 1 - row;
    std::uint8_t* dst = out.data() + stride * std::size_t(row);
    for (int x = 0; x < kW; ++x) {
      // The cap at 8 keeps the shift within an int for 32-bit files and leaves the indices 0 to 3
      // unchanged at 8 bits and above.
      const int index = kIndex[y][x] % (1 << std::min(spec.bits, 8));
      const std::uint32_t rgb = kPalette[index];
      const std::uint32_t r = rgb >> 16 & 255, g = rgb >> 8 & 255, b = rgb & 255;
      switch (spec.bits) {
        // The leftmost pixel takes the highest bits: x = 0 is shifted by 7, x = 4 by 3. The packed
        // depths build a byte with |=, which relies on the buffer starting as zeros.
        case 1: dst[x / 8] |= std::uint8_t(index << (7 - x % 8)); break;
        case 2: dst[x / 4] |= std::uint8_t(index << (6 - 2 * (x % 4))); break;
        case 4: dst[x / 2] |= std::uint8_t(index << (x % 2 ? 0 : 4)); break;
        case 8: dst[x] = std::uint8_t(index); break;
        case 16: {
          // 5-6-5 when masks are given, else 5-5-5.
          const std::uint32_t v =
              spec.masks.empty() ? (r >> 3) << 10 | (g >> 3) << 5 | b >> 3 : (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
          // Red 0xFF0000 gives 31 << 11 = 0xF800 with masks, stored as 00 F8, and 31 << 10 =
          // 0x7C00 without.
          dst[2 * x] = std::uint8_t(v);
          dst[2 * x + 1] = std::uint8_t(v >> 8);
          break;
        }
        case 24:
          dst[3 * x] = std::uint8_t(b), dst[3 * x + 1] = std::uint8_t(g), dst[3 * x + 2] = std::uint8_t(r);
          break;
        case 32:
          // Blue in the top byte when masks are given, to prove they are used.
          if (spec.masks.empty()) {
            dst[4 * x] = std::uint8_t(b), dst[4 * x + 1] = std::uint8_t(g), dst[4 * x + 2] = std::uint8_t(r);
            dst[4 * x + 3] = 0x5A;  // junk in the unused byte
          } else {
            // Byte 0 stays zero. In the alpha masks case that byte is the alpha, so the file says
            // fully transparent while the test still expects opaque pixels.
            dst[4 * x + 1] = std::uint8_t(r), dst[4 * x + 2] = std::uint8_t(g), dst[4 * x + 3] = std::uint8_t(b);
          }
          break;
      }
    }
  }
  return out;
}

// Lays out the file header, info header, masks, palette and pixels in that order. The pixel offset
// and file size depend on what follows them, so they stay zero at first and are patched in near
// the end.
Bytes MakeBmp(const Spec& spec) {
  Bytes b(14, 0);
  b[0] = 'B', b[1] = 'M';
  Add32(b, std::uint32_t(spec.headerSize));
  const bool paletted = spec.bits <= 8;
  if (spec.headerSize == 12) {
    // The core header has 16-bit sizes and no further fields: 4 + 4 * 2 = 12 bytes.
    Add16(b, kW), Add16(b, kH), Add16(b, 1), Add16(b, std::uint32_t(spec.bits));
  } else {
    // A negative height marks a top-down file: -3 is stored as 0xFFFFFFFD.
    Add32(b, kW), Add32(b, std::uint32_t(spec.topDown ? -kH : kH)), Add16(b, 1), Add16(b, std::uint32_t(spec.bits));
    Add32(b, spec.compression);
    Add32(b, 0);                     // image size: nobody needs it
    Add32(b, 2835), Add32(b, 2835);  // density
    Add32(b, paletted ? std::uint32_t(spec.colours) : 0);
    Add32(b, 0);
    if (spec.headerSize == 40) {
      // These masks sit between header and palette, at offset 54. Three of them move the pixels of
      // a 16-bit file to 54 + 12 = 66.
      for (std::uint32_t m : spec.masks) Add32(b, m);
    } else {
      // The common 40 bytes are already written, so start is 54 and the masks land at the same
      // file offset as after a 40-byte header. Up to four fit before the colour space field at
      // start + 16.
      const std::size_t start = b.size();
      b.resize(14 + std::size_t(spec.headerSize), 0);
      for (std::size_t i = 0; i < spec.masks.size(); ++i) Put32(b, start + 4 * i, spec.masks[i]);
      Put32(b, start + 16, 0x73524742);  // "sRGB"
    }
  }
  if (paletted) {
    for (int i = 0; i < spec.colours; ++i) {
      // Longer palettes repeat the four colours, so 256 entries still give valid colours for the
      // picture's indices.
      const std::uint32_t rgb = kPalette[i % 4];
      // Palette entries are stored blue, green, red. A fourth, unused byte follows except after
      // the core header, whose entries have 3 bytes.
      b.push_back(std::uint8_t(rgb)), b.push_back(std::uint8_t(rgb >> 8)), b.push_back(std::uint8_t(rgb >> 16));
      if (spec.headerSize != 12) b.push_back(0);
    }
  }
  // Must run before the pixels are appended, while the size of b is still the pixel offset: 14 +
  // 40 + 16 = 70 for the default spec.
  Put32(b, 10, std::uint32_t(b.size()));
  const Bytes pixels = spec.compression == 1 || spec.compression == 2 ? spec.rle : PixelRows(spec);
  b.insert(b.end(), pixels.begin(), pixels.end());
  Put32(b, 2, std::uint32_t(b.size()));
  return b;
}

// The test picture as RLE8 (bottom row first): a run, a padded literal run,
// end of line, a jump over a pixel (left as palette entry 0), end of picture.
const Bytes kRle8 = {2, 3, 0, 3, 2, 1, 0, 0, 0, 0,        // 3 3 | 2 1 0 (+pad) | eol
                     0, 5, 1, 2, 3, 0, 1, 0, 0, 0,        // 1 2 3 0 1 (+pad) | eol
                     0, 2, 1, 0, 0, 3, 1, 2, 3, 0, 1, 0,  // jump 1 | 1 2 3 (+pad) | 0
                     0, 1};
// The caller owns the result and hands it to FreeBitmap. A null result means the data was refused.
plat::Bitmap* Decode(const Bytes& b) { return DecodeBmp(b.data(), b.size()); }

// The pixels expected for a spec: the test picture in its colours.
void ExpectTestPicture(const plat::Bitmap* bitmap, int bits, const char* name) {
  // A failed ASSERT leaves only this function, before the null pointer is used. The caller then
  // carries on to its own FreeBitmap.
  ASSERT_NE(bitmap, nullptr) << name;
  ASSERT_EQ(bitmap->width, kW) << name;
  ASSERT_EQ(bitmap->height, kH) << name;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      EXPECT_EQ(bitmap->PixelAt(x, y), plat::kOpaque | kPalette[kIndex[y][x] % (1 << std::min(bits, 8))])
          << name << " at " << x << "," << y;
}

struct GoodCase {
  const char* name;
  Spec spec;
};

TEST(BmpCases, EveryKindGivesTheSamePicture) {
  Spec rle8;
  rle8.compression = 1, rle8.rle = kRle8;
  Spec rle4;
  // RLE4 packs two indices per byte and pads literal runs to an even number of bytes: five indices
  // take 3 bytes and a zero, three take 2 and need none.
  rle4.bits = 4, rle4.compression = 2;
  // Last row: 0, then literal 1 2 3, then a run of 1 index 0.
  rle4.rle = {2, 0x33, 0, 3, 0x21, 0x00, 0, 0,    0,    5, 0x12, 0x30, 0x10,
              0, 0,    0, 1, 0x00, 0,    3, 0x12, 0x30, 1, 0x00, 0,    1};
  const GoodCase cases[] = {
      {"8-bit", {}},
      {"8-bit top-down", {.topDown = true}},
      {"8-bit 256-entry palette", {.colours = 256}},
      {"8-bit core header", {.headerSize = 12, .colours = 256}},
      {"8-bit core header, short palette", {.headerSize = 12}},
      {"8-bit V4 header", {.headerSize = 108}},
      {"8-bit V5 header", {.headerSize = 124}},
      {"1-bit", {.bits = 1, .colours = 2}},
      {"2-bit", {.bits = 2}},
      {"4-bit", {.bits = 4}},
      {"4-bit top-down", {.bits = 4, .topDown = true}},
      {"16-bit 5-5-5", {.bits = 16}},
      {"16-bit 5-6-5 masks", {.bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}}},
      {"16-bit 5-6-5 masks in a V5 header",
       {.headerSize = 124, .bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F, 0}}},
      {"24-bit", {.bits = 24}},
      {"24-bit top-down", {.bits = 24, .topDown = true}},
      {"24-bit core header", {.headerSize = 12, .bits = 24}},
      {"32-bit", {.bits = 32}},
      {"32-bit masks", {.bits = 32, .compression = 3, .masks = {0x0000FF00, 0x00FF0000, 0xFF000000}}},
      {"32-bit alpha masks", {.bits = 32, .compression = 6, .masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF}}},
      {"RLE8", rle8},
      {"RLE4", rle4},
  };
  for (const GoodCase& c : cases) {
    plat::Bitmap* bitmap = Decode(MakeBmp(c.spec));
    ExpectTestPicture(bitmap, c.spec.bits, c.name);
    plat::FreeBitmap(bitmap);
  }
}

// Offsets into a 40-byte-header file.
constexpr std::size_t kOffBits = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26, kBitCount = 28,
                      kCompression = 30, kColoursUsed = 46;

using Mutation = std::function<void(Bytes&)>;

// The damage is applied to the finished bytes of MakeBmp, so it can break fields that a Spec
// always writes consistently.
struct BadCase {
  const char* name;
  Spec spec;
  Mutation damage;
};

// The minimum keeps a large value from growing the file with zeros.
Mutation Cut(std::size_t keep) {
  return [keep](Bytes& b) { b.resize(std::min(keep, b.size())); };
}
// drop must not exceed the file's size, or the unsigned subtraction would wrap to a huge length.
Mutation CutFromEnd(std::size_t drop) {
  return [drop](Bytes& b) { b.resize(b.size() - drop); };
}
Mutation Set32(std::size_t at, std::uint32_t v) {
  return [at, v](Bytes& b) { Put32(b, at, v); };
}
Mutation Set16(std::size_t at, std::uint32_t v) {
  return [at, v](Bytes& b) { Put16(b, at, v); };
}
// Applies a first, so b wins where both write the same bytes.
Mutation Both(Mutation a, Mutation b) {
  return [a, b](Bytes& bytes) { a(bytes), b(bytes); };
}
// Replaces the RLE data (which starts at the pixel offset) with other bytes.
Mutation Rle(Bytes data) {
  return [data](Bytes& b) {
    // Reads just the low two bytes of the offset, enough for the small headers and palettes here.
    // The header is left as it was, including its now outdated file size.
    const std::size_t start = b[kOffBits] | std::size_t(b[kOffBits + 1]) << 8;
    b.resize(start);
    b.insert(b.end(), data.begin(), data.end());
  };
}

// Each case is decoded twice: once as built, where it must load, and once after the damage, where
// it must give null.
TEST(BmpCases, DamagedAndHostileFilesAreRefused) {
  const Spec plain;  // 8-bit, 4 colours: pixels start at 14 + 40 + 16 = 70
  Spec rle8;
  rle8.compression = 1, rle8.rle = kRle8;
  Spec rle4;
  // A lone end mark is already a loadable picture, and the RLE4 cases replace these bytes anyway.
  rle4.bits = 4, rle4.compression = 2, rle4.rle = {0, 1};
  const Spec masks16{.bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}};
  const Spec core{.headerSize = 12};
  // Numbers for the plain file: 70 bytes before the pixels and 3 rows of 8 make 94. Cutting one
  // byte removes just padding, yet must be refused. Offset 74 leaves 20 of the 24 pixel bytes, and
  // 5 colours need 20 palette bytes where 16 exist. The mask 0xF401 has set bits on both sides of
  // a gap.
  const BadCase cases[] = {
      {"empty", plain, Cut(0)},
      {"file header only", plain, Cut(14)},
      {"inside the info header", plain, Cut(30)},
      {"no palette", plain, Cut(54)},
      {"inside the palette", plain, Cut(62)},
      {"no pixels", plain, Cut(70)},
      {"inside the first row", plain, Cut(73)},
      {"last row one byte short", plain, CutFromEnd(1)},
      {"core header cut", core, Cut(20)},
      {"wrong magic", plain, [](Bytes& b) { b[1] = 'A'; }},
      {"zero width", plain, Set32(kWidth, 0)},
      {"zero height", plain, Set32(kHeight, 0)},
      {"negative width", plain, Set32(kWidth, std::uint32_t(-5))},
      {"width over the limit", plain, Set32(kWidth, 16385)},
      {"height over the limit", plain, Set32(kHeight, 16385)},
      {"top-down height over the limit", plain, Set32(kHeight, std::uint32_t(-16385))},
      {"most negative height", plain, Set32(kHeight, 0x80000000u)},
      {"pixel count over the limit", plain, Both(Set32(kWidth, 16384), Set32(kHeight, 16384))},
      {"huge, beyond the file", plain, Both(Set32(kWidth, 3000000), Set32(kHeight, 2000000))},
      {"largest allowed size, beyond the file", plain, Both(Set32(kWidth, 8192), Set32(kHeight, 8192))},
      {"core header wider than the file", core, Set16(18, 1000)},
      {"pixel offset past the end", plain, Set32(kOffBits, 100000)},
      {"pixel offset inside the header", plain, Set32(kOffBits, 40)},
      {"pixel offset inside the palette", plain, Set32(kOffBits, 62)},
      {"pixel offset leaves too few rows", plain, Set32(kOffBits, 74)},
      {"palette index out of range", plain, [](Bytes& b) { b[70] = 4; }},
      {"1-bit index past a 1-entry palette", Spec{.bits = 1, .colours = 1}, [](Bytes&) {}},  // the picture uses index 1
      {"palette larger than its room", plain, Set32(kColoursUsed, 5)},
      {"absurd palette size", plain, Set32(kColoursUsed, 0x12345678)},
      {"two planes", plain, Set16(kPlanes, 2)},
      {"zero bits", plain, Set16(kBitCount, 0)},
      {"3 bits", plain, Set16(kBitCount, 3)},
      {"64 bits", plain, Set16(kBitCount, 64)},
      {"JPEG inside", plain, Set32(kCompression, 4)},
      {"PNG inside", plain, Set32(kCompression, 5)},
      {"unknown compression", plain, Set32(kCompression, 7)},
      {"unknown header size", plain, Set32(kHeaderSize, 41)},
      {"header size past the end", plain, Set32(kHeaderSize, 124)},
      {"masks with 8 bits", plain, Set32(kCompression, 3)},
      {"masks all zero", masks16, [](Bytes& b) { Put32(b, 54, 0), Put32(b, 58, 0), Put32(b, 62, 0); }},
      {"mask with a gap", masks16, Set32(54, 0xF401)},
      {"16-bit mask over 16 bits", masks16, Set32(54, 0x1F0000)},
      {"masks cut off", masks16, Cut(60)},
      {"RLE8 with 4 bits", rle8, Set16(kBitCount, 4)},
      {"RLE top-down", rle8, Set32(kHeight, std::uint32_t(-kH))},
      {"RLE without an end", rle8, CutFromEnd(2)},
      {"RLE cut inside a literal run", rle8, Rle({0, 5, 1, 2})},
      {"RLE cut inside a jump", rle8, Rle({0, 2, 1})},
      {"RLE run past the row", rle8, Rle({6, 1, 0, 1})},
      {"RLE literal past the row", rle8, Rle({0, 6, 1, 1, 1, 1, 1, 1, 0, 1})},
      {"RLE jump past the right edge", rle8, Rle({0, 2, 6, 0, 0, 1})},
      {"RLE jump past the top", rle8, Rle({0, 2, 0, 4, 0, 1})},
      {"RLE rows past the top", rle8, Rle({0, 0, 0, 0, 0, 0, 1, 1, 0, 1})},
      {"RLE index out of range", rle8, Rle({1, 9, 0, 1})},
      {"RLE literal index out of range", rle8, Rle({0, 3, 1, 9, 1, 0, 0, 1})},
      {"RLE4 run past the row", rle4, Rle({6, 0x11, 0, 1})},
      {"RLE4 index out of range", rle4, Rle({1, 0x90, 0, 1})},
      {"RLE huge picture from a few bytes", rle8, Both(Set32(kWidth, 16384), Set32(kHeight, 4096))},
  };
  for (const BadCase& c : cases) {
    Bytes bytes = MakeBmp(c.spec);
    // The damage, not the file it starts from, must be what is refused;
    // only the palette-index case starts from a broken file.
    plat::Bitmap* undamaged = Decode(bytes);
    if (c.spec.colours != 1) {
      // EXPECT rather than ASSERT, so one bad case neither hides the later ones nor skips the
      // freeing below.
      EXPECT_NE(undamaged, nullptr) << c.name;
    }
    plat::FreeBitmap(undamaged);
    c.damage(bytes);
    plat::Bitmap* bitmap = Decode(bytes);
    EXPECT_EQ(bitmap, nullptr) << c.name;
    plat::FreeBitmap(bitmap);
  }
}

// Damage nobody needs to care about does not cost the player the picture.
TEST(BmpCases, HarmlessOddities) {
  Spec rle8;
  rle8.compression = 1, rle8.rle = kRle8;
  // Reuses BadCase with the opposite outcome: after the change the picture must still decode
  // exactly.
  const BadCase cases[] = {
      {"wrong file size", {}, Set32(2, 0xFFFFFFF0u)},
      {"wrong image size", {}, Set32(34, 12345)},
      {"junk after the pixels", {}, [](Bytes& b) { b.resize(b.size() + 100, 0xEE); }},
      {"gap before the pixels",
       {},
       [](Bytes& b) {
         b.insert(b.begin() + 70, 8, 0xEE);
         // The pixels moved from 70 to 78. With the old offset the filler 0xEE would be read as
         // palette index 238, far past the 4 entries.
         Put32(b, kOffBits, 78);
       }},
      {"palette entries past 256 skipped", {.colours = 300}, [](Bytes&) {}},
      {"RLE without its end mark after the last row", rle8,
       [](Bytes& b) {
         // End the last row with an end of line instead of the end mark.
         b[b.size() - 1] = 0;
       }},
  };
  for (const BadCase& c : cases) {
    Bytes bytes = MakeBmp(c.spec);
    c.damage(bytes);
    plat::Bitmap* bitmap = Decode(bytes);
    // The depth can be fixed at 8 because the specs in this table are all 8-bit.
    ExpectTestPicture(bitmap, 8, c.name);
    plat::FreeBitmap(bitmap);
  }
}

TEST(BmpCases, RleLeavesUnwrittenPixelsInPaletteEntryZero) {
  Spec spec;
  spec.compression = 1;
  spec.colours = 4;
  spec.rle = {0, 2, 2, 1, 1, 2, 0, 1};  // jump to (2, row 1 from the bottom), one red pixel, end
  plat::Bitmap* bitmap = Decode(MakeBmp(spec));
  ASSERT_NE(bitmap, nullptr);
  // In a picture of 3 rows, row 1 from the bottom is also y = 1 from the top. The jump moves 2
  // right and 1 up, and the run 1, 2 writes palette entry 2, red. The other 14 pixels must be
  // opaque black, which is entry 0.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      EXPECT_EQ(bitmap->PixelAt(x, y), plat::kOpaque | (x == 2 && y == 1 ? 0xFF0000u : 0u)) << x << "," << y;
  plat::FreeBitmap(bitmap);
}

class BmpFile : public ::testing::Test {
 protected:
  fs::path Write(const char* name, const Bytes& bytes) {
    const fs::path path = folder_.path() / name;
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    // ASSERT needs a function returning void, so this uses EXPECT and the null check below guards
    // the writing.
    EXPECT_NE(file, nullptr);
    if (file != nullptr) {
      // An empty vector may have a null data pointer. Skipping the write still leaves a file of
      // zero length, which the empty-file check needs.
      if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
    }
    return path;
  }
  // Google Test builds a new fixture object for each test, so each test has its own TempHome.
  TempHome folder_;
};

TEST_F(BmpFile, ReadsAFileFromDisk) {
  plat::Bitmap* bitmap = ReadBmpFile(Write("BACK.BMP", MakeBmp({.bits = 24})).string());
  ExpectTestPicture(bitmap, 24, "from disk");
  plat::FreeBitmap(bitmap);
}

// Covers a missing path, an empty file, a folder and an empty name. The last check gives a null
// pointer with a non-zero size, so the size alone must not lead to a read.
TEST_F(BmpFile, MissingEmptyAndNonFilesGiveNoPicture) {
  EXPECT_EQ(ReadBmpFile((folder_.path() / "missing.bmp").string()), nullptr);
  EXPECT_EQ(ReadBmpFile(Write("empty.bmp", {}).string()), nullptr);
  EXPECT_EQ(ReadBmpFile(folder_.path().string()), nullptr);
  EXPECT_EQ(ReadBmpFile(""), nullptr);
  EXPECT_EQ(DecodeBmp(nullptr, 100), nullptr);
}

}  // namespace
