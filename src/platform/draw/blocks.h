// A short list of rectangles: the blocks of a surface that drawing touched,
// kept apart so that what is far apart is sent apart. Fixed size, so that
// noting a block never allocates.
#pragma once

#include "platform/window.h"

namespace plat {

struct Blocks {
  static constexpr int kMax = 8;
  Rect rect[kMax];
  int count = 0;
};

inline bool IsEmptyRect(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Adds a block (an empty one adds nothing). Blocks that overlap, or lie so
// close that one request for both costs less than two, become one; when the
// list is full, the two whose union grows least are joined.
void AddBlock(Blocks* blocks, const Rect& block);
void AddBlocks(Blocks* to, const Blocks& from);
// The list of the one block (none when it is empty).
inline Blocks OneBlock(const Rect& block) {
  Blocks blocks;
  if (!IsEmptyRect(block)) blocks.rect[blocks.count++] = block;
  return blocks;
}
// The box round every block; empty when there is none.
Rect BoundsOf(const Blocks& blocks);
// Where two rectangles overlap; empty when they do not.
Rect Intersection(const Rect& a, const Rect& b);
// The parts of `was` outside `now`, into parts: at most four bands; returns how many.
int Outside(const Rect& was, const Rect& now, Rect* parts);

}  // namespace plat
