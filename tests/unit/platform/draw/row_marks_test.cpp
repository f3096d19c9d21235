// Mark scans: one pixel of the other kind is found wherever it lies, in
// rows as short as nothing and past every vector width, and in blocks of
// rows, where the pixels just outside the block count for nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/row_marks.h"

namespace {

using plat::Pixel;

TEST(RowMarks, OnePixelOfTheOtherKindAnywhereInTheRow) {
  const Pixel clear = plat::kSeeThrough | 0x00FFFFFFu, opaque = plat::kOpaque;
  for (int n : {0, 1, 3, 4, 5, 8, 9, 16, 17, 33}) {
    std::vector<Pixel> row(std::size_t(n) + 1, clear);
    EXPECT_FALSE(plat::AnyOpaque(row.data(), n)) << n;
    EXPECT_EQ(plat::AllOpaque(row.data(), n), n == 0) << n;
    // An opaque pixel just past the end counts for nothing.
    row[std::size_t(n)] = opaque;
    EXPECT_FALSE(plat::AnyOpaque(row.data(), n)) << n;
    for (int at = 0; at < n; ++at) {
      std::vector<Pixel> some(std::size_t(n), clear), most(std::size_t(n), opaque);
      some[std::size_t(at)] = opaque;
      most[std::size_t(at)] = clear;
      EXPECT_TRUE(plat::AnyOpaque(some.data(), n)) << n << " " << at;
      EXPECT_FALSE(plat::AllOpaque(most.data(), n)) << n << " " << at;
      EXPECT_TRUE(plat::AllOpaque(std::vector<Pixel>(std::size_t(n), opaque).data(), n)) << n;
    }
  }
}

TEST(RowMarks, OnePixelOfTheOtherKindAnywhereInTheBlock) {
  const Pixel clear = plat::kSeeThrough, opaque = plat::kOpaque | 0x123456u, other = plat::kOpaque | 0x123457u;
  constexpr int kWidth = 40, kHeight = 8, kLeft = 3, kTop = 2;
  enum class Scan { kAny, kAll, kSame };
  struct Kind {
    Scan scan;
    Pixel usual, odd;  // the block's pixels, and the one that the scan must find
  };
  struct Size {
    int w, h;
  };
  for (Kind kind : {Kind{Scan::kAny, clear, opaque}, Kind{Scan::kAll, opaque, clear}, Kind{Scan::kSame, opaque, other},
                    Kind{Scan::kSame, clear, opaque}}) {
    auto finds = [&](const std::vector<Pixel>& pixels, Size size) {
      const Pixel* first = &pixels[std::size_t(kTop * kWidth + kLeft)];
      switch (kind.scan) {
        case Scan::kAny: return plat::AnyOpaque(first, kWidth, size.w, size.h);
        case Scan::kAll: return !plat::AllOpaque(first, kWidth, size.w, size.h);
        case Scan::kSame: return !plat::AllSame(first, kWidth, size.w, size.h);
      }
      return false;
    };
    for (Size size : {Size{0, 3}, Size{5, 0}, Size{1, 1}, Size{7, 2}, Size{8, 3}, Size{9, 2}, Size{19, 4}, Size{33, 1}}) {
      const std::string what = std::to_string(size.w) + "x" + std::to_string(size.h) + " scan " +
                               std::to_string(int(kind.scan)) + " of " + std::to_string(kind.usual);
      std::vector<Pixel> pixels(std::size_t(kWidth * kHeight), kind.usual);
      // The pixels round the block are odd ones: none is seen.
      for (int y = kTop - 1; y <= kTop + size.h; ++y)
        for (int x = kLeft - 1; x <= kLeft + size.w; ++x)
          if (x < kLeft || x >= kLeft + size.w || y < kTop || y >= kTop + size.h)
            pixels[std::size_t(y * kWidth + x)] = kind.odd;
      EXPECT_FALSE(finds(pixels, size)) << what;
      for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x) {
          std::vector<Pixel> one(std::size_t(kWidth * kHeight), kind.usual);
          one[std::size_t((kTop + y) * kWidth + kLeft + x)] = kind.odd;
          // One pixel alone is the same as itself.
          EXPECT_EQ(finds(one, size), kind.scan != Scan::kSame || size.w * size.h > 1) << what << " at " << x << "," << y;
        }
    }
  }
}

}  // namespace
