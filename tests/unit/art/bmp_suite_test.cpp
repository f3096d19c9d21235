// The BMP reader against the third-party BMP test suite: good files load and
// match the suite's reference PNGs, bad ones are refused, questionable ones
// never crash.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/bmp_file.h"

namespace fs = std::filesystem;

namespace {

// The build supplies this path. Below it the tests use g, q and b for good, questionable and bad
// files, and reference for the PNGs.
const fs::path kSuite = DUNKADOO_BMPSUITE_DIR;

// A reference picture as 16-bit RGBA, so 16-bit references keep their detail.
struct Reference {
  int width = 0, height = 0;
  std::vector<unsigned> rgba;  // 4 values of 0..65535 per pixel
};

// Lets libpng turn whatever the file holds into 16-bit RGBA, then joins the byte pairs into
// numbers. It returns false if the file cannot be opened or libpng reports an error; out is
// written only after the whole image has been read, so a failure leaves it untouched.
bool ReadPng(const fs::path& path, Reference* out) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> data;
  std::vector<png_bytep> rows;
  // libpng reports errors by jumping back to this point, where setjmp then returns non-zero. The
  // file and the read structures are released here because the normal cleanup below is never
  // reached in that case.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  // Turns palette and low-depth grey images into full samples and a transparency chunk into alpha.
  // The calls after it widen samples to 16 bits, spread grey over three channels and add an opaque
  // alpha where there is none, so a pixel always ends up as 4 * 2 = 8 bytes.
  png_set_expand(png);
  png_set_expand_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
  // Must come after the transformations and before the row size is asked for; otherwise
  // png_get_rowbytes would describe the untransformed rows and the buffer would have the wrong
  // size.
  png_read_update_info(png, info);
  const int width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  data.resize(rowBytes * std::size_t(height));
  // The row pointers point into data, so it must have its final size by now; a later resize could
  // leave them dangling.
  for (int y = 0; y < height; ++y) rows.push_back(data.data() + rowBytes * std::size_t(y));
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  out->width = width;
  out->height = height;
  out->rgba.resize(std::size_t(width) * std::size_t(height) * 4);
  // PNG stores 16-bit samples high byte first: 12 34 becomes 0x1234.
  for (std::size_t i = 0; i < out->rgba.size(); ++i) out->rgba[i] = unsigned(data[2 * i]) << 8 | data[2 * i + 1];
  return true;
}

// Compares every pixel the reference shows opaque (the colour of a
// see-through reference pixel is meaningless). 16-bit reference values are
// rounded to 8 bits; tolerance allows for fields of more than 8 bits.
void ExpectMatches(const plat::Bitmap& bitmap, const fs::path& referencePath, int tolerance) {
  Reference ref;
  ASSERT_TRUE(ReadPng(referencePath, &ref)) << referencePath;
  // The sizes must agree before the loops, which use the reference's size to index the bitmap.
  ASSERT_EQ(bitmap.width, ref.width);
  ASSERT_EQ(bitmap.height, ref.height);
  int wrong = 0;
  for (int y = 0; y < ref.height; ++y) {
    for (int x = 0; x < ref.width; ++x) {
      const plat::Pixel got = bitmap.PixelAt(x, y);
      // Checked before see-through reference pixels are skipped, so the bitmap must be opaque even
      // where its colour is not compared.
      ASSERT_TRUE(plat::IsOpaque(got)) << x << "," << y;
      const unsigned* want = &ref.rgba[(std::size_t(y) * std::size_t(ref.width) + std::size_t(x)) * 4];
      if (want[3] != 0xFFFF) continue;
      const int gotChannels[3] = {int(got >> 16 & 255), int(got >> 8 & 255), int(got & 255)};
      for (int c = 0; c < 3; ++c) {
        // Adding half the divisor rounds to the nearest value: 32768 * 255 / 65535 is about 127.5
        // and becomes 128, where plain division would give 127.
        const int wanted = int((want[c] * 255 + 32767) / 65535);
        // The counter goes up only for a channel outside the tolerance. The first five are
        // reported one by one; the rest are just counted, so a wholly wrong picture does not flood
        // the log, and the check after the loops gives the total.
        if (std::abs(gotChannels[c] - wanted) > tolerance && ++wrong <= 5)
          ADD_FAILURE() << referencePath.filename() << " at " << x << "," << y << " channel " << c << ": got "
                        << gotChannels[c] << ", want " << wanted;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "mismatched channels";
}

// The tolerance is the largest accepted difference per 8-bit channel; 0 demands an exact match.
struct Expectation {
  const char* reference;  // PNG in reference/, or null when there is none to compare
  int tolerance = 0;
};

// Good files: every one must load, with the pixels of its reference.
const std::map<std::string, Expectation> kGood = {
    {"pal1.bmp", {"pal1.png"}},           {"pal1bg.bmp", {"pal1bg.png"}},
    {"pal1wb.bmp", {"pal1.png"}},         {"pal4.bmp", {"pal4.png"}},
    {"pal4gs.bmp", {"pal4gs.png"}},       {"pal4rle.bmp", {"pal4.png"}},
    {"pal8-0.bmp", {"pal8.png"}},         {"pal8.bmp", {"pal8.png"}},
    {"pal8gs.bmp", {"pal8gs.png"}},       {"pal8nonsquare.bmp", {"pal8nonsquare-e.png"}},
    {"pal8os2.bmp", {"pal8.png"}},        {"pal8rle.bmp", {"pal8.png"}},
    {"pal8topdown.bmp", {"pal8.png"}},    {"pal8v4.bmp", {"pal8.png"}},
    {"pal8v5.bmp", {"pal8.png"}},         {"pal8w124.bmp", {"pal8w124.png"}},
    {"pal8w125.bmp", {"pal8w125.png"}},   {"pal8w126.bmp", {"pal8w126.png"}},
    {"rgb16-565.bmp", {"rgb16-565.png"}}, {"rgb16-565pal.bmp", {"rgb16-565.png"}},
    {"rgb16.bmp", {"rgb16.png"}},         {"rgb16bfdef.bmp", {"rgb16.png"}},
    {"rgb24.bmp", {"rgb24.png"}},         {"rgb24pal.bmp", {"rgb24.png"}},
    {"rgb32.bmp", {"rgb24.png"}},         {"rgb32bf.bmp", {"rgb24.png"}},
    {"rgb32bfdef.bmp", {"rgb24.png"}},
};

// Questionable files we read on purpose, with the picture to compare where
// the suite has one. Unwritten RLE pixels take palette entry 0 ("-0").
const std::map<std::string, Expectation> kQuestionableLoaded = {
    {"pal1p1.bmp", {"pal1p1.png"}},
    {"pal2.bmp", {"pal2.png"}},
    {"pal2color.bmp", {"pal2color.png"}},
    {"pal4rlecut.bmp", {"pal4rlecut-0.png"}},
    {"pal4rletrns.bmp", {"pal4rletrns-0.png"}},
    {"pal8offs.bmp", {"pal8.png"}},
    {"pal8os2-hs.bmp", {"pal8.png"}},
    {"pal8os2-sz.bmp", {"pal8.png"}},
    {"pal8os2sp.bmp", {"pal8.png"}},
    {"pal8os2v2-16.bmp", {"pal8.png"}},
    {"pal8os2v2-40sz.bmp", {"pal8.png"}},
    {"pal8os2v2-sz.bmp", {"pal8.png"}},
    {"pal8os2v2.bmp", {"pal8.png"}},
    {"pal8oversizepal.bmp", {"pal8.png"}},
    {"pal8rlecut.bmp", {"pal8rlecut-0.png"}},
    {"pal8rletrns.bmp", {"pal8rletrns-0.png"}},
    {"rgb16-231.bmp", {"rgb16-231.png"}},
    {"rgb16-3103.bmp", {"rgb16-3103.png", 1}},
    {"rgb16faketrns.bmp", {"rgb16faketrns.png"}},
    {"rgb24largepal.bmp", {"rgb24.png"}},
    {"rgb24lprof.bmp", {"rgb24.png"}},
    {"rgb24prof.bmp", {"rgb24.png"}},
    {"rgb24prof2.bmp", {nullptr}},  // its colours only make sense through its profile
    {"rgb32-111110.bmp", {nullptr}},
    {"rgb32-7187.bmp", {"rgb32-7187.png", 1}},
    {"rgb32-xbgr.bmp", {"rgb24.png"}},
    {"rgb32fakealpha.bmp", {"rgb24.png"}},
    {"rgb32h52.bmp", {"rgb24.png"}},
    {"rgba16-1924.bmp", {"rgba16-1924.png"}},
    {"rgba16-4444.bmp", {"rgba16-4444.png"}},
    {"rgba16-5551.bmp", {"rgba16-5551.png"}},
    {"rgba32-1.bmp", {"rgba32.png"}},
    {"rgba32-1010102.bmp", {"rgba32-1010102.png", 1}},
    {"rgba32-2.bmp", {"rgba32.png"}},
    {"rgba32-61754.bmp", {"rgba32-61754.png", 1}},
    {"rgba32-81284.bmp", {"rgba32-81284.png", 1}},
    {"rgba32abf.bmp", {"rgba32.png"}},
    {"rgba32h56.bmp", {"rgba32.png"}},
};

// Questionable files we refuse: Huffman, embedded JPEG/PNG, RLE24, 64 bits.
const std::set<std::string> kQuestionableRefused = {
    "pal1huffmsb.bmp", "rgb24jpeg.bmp", "rgb24png.bmp", "rgb24rle24.bmp", "rgba64.bmp",
};

// Bad files whose damage is harmless (a size or density field nobody needs,
// a zero blue mask): we show them, and they must look right.
const std::map<std::string, Expectation> kBadButHarmless = {
    {"badbitssize.bmp", {"pal1.png"}}, {"baddens1.bmp", {"pal1.png"}},       {"baddens2.bmp", {"pal1.png"}},
    {"badfilesize.bmp", {"pal1.png"}}, {"rgb16-880.bmp", {"rgb16-880.png"}},
};

// Lists the .bmp files directly inside one suite folder, with the extension compared case by case
// as written.
std::vector<fs::path> BmpFilesIn(const char* folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // With an error code the iterator does not throw on a missing folder but equals the end, so the
  // list comes back empty. The tests assert that it is not, or they would pass without checking a
  // file.
  for (const auto& entry : fs::directory_iterator(kSuite / folder, error))
    if (entry.path().extension() == ".bmp") files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the order of failures the same between runs.
  std::sort(files.begin(), files.end());
  return files;
}

// A failed ASSERT in here ends only this call, so the calling test goes on to its next file.
void CheckLoaded(const fs::path& file, const Expectation& expectation) {
  plat::Bitmap* bitmap = ReadBmpFile(file.string());
  ASSERT_NE(bitmap, nullptr) << file.filename() << " did not load";
  if (expectation.reference != nullptr)
    ExpectMatches(*bitmap, kSuite / "reference" / expectation.reference, expectation.tolerance);
  // For files without a reference this is the only check on the pixels.
  for (plat::Pixel p : bitmap->pixels) ASSERT_TRUE(plat::IsOpaque(p)) << file.filename();
  plat::FreeBitmap(bitmap);
}

class BmpSuite : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a machine without the suite reports
    // skipped tests rather than failures.
    if (!fs::is_directory(kSuite)) GTEST_SKIP() << "no BMP suite at " << kSuite;
  }
};

TEST_F(BmpSuite, GoodFilesLoadWithTheReferencePixels) {
  const auto files = BmpFilesIn("g");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto known = kGood.find(file.filename().string());
    // A good file missing from the table stops the test, so additions to the folder cannot go
    // unchecked.
    ASSERT_NE(known, kGood.end()) << "good file without a reference in this test";
    CheckLoaded(file, known->second);
  }
}

// Three outcomes by name: files in the loaded table must match their entry, files in the refused
// set must give null, and other files may do either as long as reading them returns.
TEST_F(BmpSuite, QuestionableFilesLoadOrAreRefusedAsChosen) {
  const auto files = BmpFilesIn("q");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string name = file.filename().string();
    const auto loaded = kQuestionableLoaded.find(name);
    if (loaded != kQuestionableLoaded.end()) {
      CheckLoaded(file, loaded->second);
    } else {
      // Unknown newcomers only have to be survived.
      plat::Bitmap* bitmap = ReadBmpFile(file.string());
      // A refusal is demanded only for the listed names; the bitmap is freed below in both cases.
      if (kQuestionableRefused.count(name)) {
        EXPECT_EQ(bitmap, nullptr);
      }
      plat::FreeBitmap(bitmap);
    }
  }
}

// Refusal is the default here: a bad file may load only if it is listed as harmless, and then it
// must also match its reference picture.
TEST_F(BmpSuite, BadFilesAreRefused) {
  const auto files = BmpFilesIn("b");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto harmless = kBadButHarmless.find(file.filename().string());
    if (harmless != kBadButHarmless.end()) {
      CheckLoaded(file, harmless->second);
    } else {
      plat::Bitmap* bitmap = ReadBmpFile(file.string());
      EXPECT_EQ(bitmap, nullptr) << "a damaged file loaded";
      plat::FreeBitmap(bitmap);
    }
  }
}

}  // namespace
