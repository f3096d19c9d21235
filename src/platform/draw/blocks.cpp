// Merging drawn blocks: a join is worth it when the union is not much larger
// than the two blocks apart, as each block sent costs a request of its own.
#include "platform/draw/blocks.h"

#include <algorithm>

namespace plat {
namespace {

// What one more request costs, in pixels sent.
constexpr long long kRequestPixels = 1024;

long long Area(const Rect& r) { return IsEmptyRect(r) ? 0 : (long long)(r.right - r.left) * (r.bottom - r.top); }

Rect Join(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The pixels a union sends beyond the two blocks: what joining them costs.
long long Growth(const Rect& a, const Rect& b) { return Area(Join(a, b)) - Area(a) - Area(b); }

void Remove(Blocks* blocks, int i) {
  blocks->rect[i] = blocks->rect[blocks->count - 1];
  --blocks->count;
}

}  // namespace

void AddBlock(Blocks* blocks, const Rect& block) {
  if (IsEmptyRect(block)) return;
  Rect adding = block;
  // A join can make the new block worth joining with another: repeat.
  for (bool joined = true; joined;) {
    joined = false;
    for (int i = 0; i < blocks->count; ++i) {
      if (Growth(blocks->rect[i], adding) > kRequestPixels) continue;
      adding = Join(blocks->rect[i], adding);
      Remove(blocks, i);
      joined = true;
      break;
    }
  }
  if (blocks->count == Blocks::kMax) {
    int best = 0, other = 1;
    long long least = -1;
    Rect all[Blocks::kMax + 1];
    std::copy(blocks->rect, blocks->rect + Blocks::kMax, all);
    all[Blocks::kMax] = adding;
    for (int i = 0; i <= Blocks::kMax; ++i)
      for (int j = i + 1; j <= Blocks::kMax; ++j) {
        long long growth = Growth(all[i], all[j]);
        if (least < 0 || growth < least) least = growth, best = i, other = j;
      }
    Rect joinedPair = Join(all[best], all[other]);
    blocks->count = 0;
    for (int i = 0; i <= Blocks::kMax; ++i)
      if (i != best && i != other) blocks->rect[blocks->count++] = all[i];
    AddBlock(blocks, joinedPair);
    return;
  }
  blocks->rect[blocks->count++] = adding;
}

void AddBlocks(Blocks* to, const Blocks& from) {
  for (int i = 0; i < from.count; ++i) AddBlock(to, from.rect[i]);
}

Rect BoundsOf(const Blocks& blocks) {
  if (blocks.count == 0) return {};
  Rect box = blocks.rect[0];
  for (int i = 1; i < blocks.count; ++i) box = Join(box, blocks.rect[i]);
  return box;
}

Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

int Outside(const Rect& was, const Rect& now, Rect* parts) {
  Rect in = Intersection(was, now);
  if (IsEmptyRect(in)) {
    parts[0] = was;
    return 1;
  }
  int count = 0;
  auto add = [&](Rect r) {
    if (!IsEmptyRect(r)) parts[count++] = r;
  };
  add({was.left, was.top, was.right, in.top});
  add({was.left, in.bottom, was.right, was.bottom});
  add({was.left, in.top, in.left, in.bottom});
  add({in.right, in.top, was.right, in.bottom});
  return count;
}

}  // namespace plat
