#include "platform/draw/row_marks.h"

namespace plat {

// Whole rows at a time with no early exit: the compiler turns each into a
// vector reduction.
bool AnyOpaque(const Pixel* row, int n) {
  Pixel marks = 0;
  for (int x = 0; x < n; ++x) marks |= row[x];
  return (marks & kOpaque) != 0;
}

bool AllOpaque(const Pixel* row, int n) {
  Pixel marks = kOpaque;
  for (int x = 0; x < n; ++x) marks &= row[x];
  return (marks & kOpaque) == kOpaque;
}

}  // namespace plat
