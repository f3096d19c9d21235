// Drawn blocks: near ones join, far ones stay apart, a full list joins the
// closest pair, and nothing drawn is ever lost.
#include <gtest/gtest.h>

#include "platform/draw/blocks.h"

namespace {

using plat::Blocks;
using plat::Rect;

bool Covers(const Blocks& blocks, const Rect& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      bool in = false;
      for (int i = 0; i < blocks.count && !in; ++i) {
        const Rect& b = blocks.rect[i];
        in = x >= b.left && x < b.right && y >= b.top && y < b.bottom;
      }
      if (!in) return false;
    }
  return true;
}

struct BlocksCase {
  const char* what;
  std::vector<Rect> added;
  int count;
};

TEST(Blocks, JoinOnlyWhatLiesClose) {
  const BlocksCase cases[] = {
      {"nothing", {}, 0},
      {"an empty block adds nothing", {{5, 5, 5, 9}, {3, 3, 1, 1}}, 0},
      {"a ball moved by a few pixels", {{100, 100, 151, 151}, {106, 104, 157, 155}}, 1},
      {"glyphs of one line", {{10, 0, 18, 12}, {18, 0, 26, 12}, {27, 0, 35, 12}}, 1},
      {"a ball far from the ticker", {{10, 700, 61, 751}, {900, 0, 1020, 14}}, 2},
      {"a block inside another", {{0, 0, 100, 100}, {20, 20, 30, 30}}, 1},
      {"a join that reaches a third", {{0, 0, 40, 40}, {200, 0, 240, 40}, {40, 0, 200, 40}}, 1},
  };
  for (const BlocksCase& c : cases) {
    Blocks blocks;
    for (const Rect& r : c.added) plat::AddBlock(&blocks, r);
    EXPECT_EQ(blocks.count, c.count) << c.what;
    for (const Rect& r : c.added) EXPECT_TRUE(plat::IsEmptyRect(r) || Covers(blocks, r)) << c.what;
  }
}

TEST(Blocks, AFullListJoinsTheClosestPairAndKeepsEverything) {
  Blocks blocks;
  std::vector<Rect> added;
  // Ten small blocks far apart on a diagonal, two of them close together.
  for (int i = 0; i < 9; ++i) added.push_back({i * 200, i * 200, i * 200 + 10, i * 200 + 10});
  added.push_back({1660, 1600, 1670, 1610});
  for (const Rect& r : added) plat::AddBlock(&blocks, r);
  EXPECT_EQ(blocks.count, Blocks::kMax);
  for (const Rect& r : added) EXPECT_TRUE(Covers(blocks, r));
  Rect box = plat::BoundsOf(blocks);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.bottom, 1610);
  // The diagonal's far blocks stay small: no block spans the whole list.
  for (int i = 0; i < blocks.count; ++i) EXPECT_LT(blocks.rect[i].right - blocks.rect[i].left, 400);
}

}  // namespace
