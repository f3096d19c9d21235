#include "platform/draw/row_marks.h"

#include <cstring>

namespace plat {
namespace {

// Eight pixels, one vector operation with AVX2 and two without. The
// helpers are inlined into each clone of the scans below, so that passing
// vectors between them has no calling convention to follow.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef Pixel Eight __attribute__((vector_size(8 * sizeof(Pixel))));
constexpr int kStep = 8;

[[gnu::always_inline]] inline Eight Load(const Pixel* p) {
  Eight v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The AND (or the OR) of every pixel of the block, each first passed
// through `map`. Whole rows with no early exit, eight pixels a step; a row
// that is no multiple of eight ends with its last eight again, as taking a
// pixel twice changes neither result.
template <bool kAnd, class Map>
[[gnu::always_inline]] inline Pixel Combined(const Pixel* first, std::size_t stride, int w, int h, Map map) {
  Pixel one = kAnd ? ~0u : 0u;
  Eight all = one - Eight{};
  auto add = [](auto a, auto b) { return kAnd ? a & b : a | b; };
  const int body = w & ~(kStep - 1);
  for (int y = 0; y < h; ++y, first += stride) {
    if (w < kStep) {
      for (int x = 0; x < w; ++x) one = add(one, map(first[x]));
      continue;
    }
    for (int x = 0; x < body; x += kStep) all = add(all, map(Load(first + x)));
    if (body != w) all = add(all, map(Load(first + w - kStep)));
  }
  for (int i = 0; i < kStep; ++i) one = add(one, all[i]);
  return one;
}

constexpr auto kAsIs = [](auto pixels) { return pixels; };

}  // namespace

// AVX2 where the processor has it, chosen once, at load time, on x86-64 Linux.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__)
#define ROW_MARKS_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ROW_MARKS_CLONES
#endif

ROW_MARKS_CLONES bool AnyOpaque(const Pixel* first, std::size_t stride, int w, int h) {
  return (Combined<false>(first, stride, w, h, kAsIs) & kOpaque) != 0;
}

ROW_MARKS_CLONES bool AllOpaque(const Pixel* first, std::size_t stride, int w, int h) {
  return (Combined<true>(first, stride, w, h, kAsIs) & kOpaque) == kOpaque;
}

ROW_MARKS_CLONES bool AllSame(const Pixel* first, std::size_t stride, int w, int h) {
  const Pixel value = w > 0 && h > 0 ? first[0] : 0;
  return Combined<false>(first, stride, w, h, [value](auto pixels) { return pixels ^ value; }) == 0;
}

}  // namespace plat
