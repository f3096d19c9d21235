// Row mark scans: one pixel of the other kind is found wherever it lies,
// in rows as short as nothing and past every vector width.
#include <gtest/gtest.h>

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

}  // namespace
