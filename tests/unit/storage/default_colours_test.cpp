// The "Anonymous" rows of the default lists get random colours that read on
// the high-score view's black panel and on the off-white menu panels.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "state/high_scores.h"
#include "state/random.h"
#include "storage/high_score_defaults.h"

namespace {

double Linear(int c) {
  const double s = c / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double Luminance(int r, int g, int b) { return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b); }

// The usual contrast ratio of two colours, 1 to 21.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST(DefaultColours, AnonymousRowsReadOnBlackAndOnOffWhiteAndStayRandom) {
  const double black = Luminance(0, 0, 0), offWhite = Luminance(255, 255, 246);
  std::set<int> seen;
  for (std::uint32_t seed : {1u, 7u, 12345u, 99991u, 424242u}) {
    SeedRandom(seed);
    for (int round = 0; round < 20; ++round) {
      FillDefaultHighScores();
      for (const HighScoreEntry* table : {HighScores.clock, HighScores.to21, HighScores.inRow}) {
        for (int i = 5; i < 10; ++i) {
          const int* c = table[i].colour;
          for (int k = 0; k < 3; ++k) ASSERT_TRUE(c[k] >= 0 && c[k] <= 254) << c[k];
          const double l = Luminance(c[0], c[1], c[2]);
          EXPECT_GE(Contrast(l, black), 3.0) << c[0] << " " << c[1] << " " << c[2];
          EXPECT_GE(Contrast(l, offWhite), 3.0) << c[0] << " " << c[1] << " " << c[2];
          seen.insert(c[0] << 16 | c[1] << 8 | c[2]);
        }
      }
    }
  }
  EXPECT_GT(seen.size(), 200u);  // still drawn at random, not one safe colour
}

}  // namespace
