// Scans of the see-through marks (and colours) of rows and blocks, for the
// backends' presenting: the loops run over every drawn pixel of every frame,
// so they live with the other pixel loops, built to vectorise.
#pragma once

#include <cstddef>

#include "platform/draw.h"

namespace plat {

// Whether any pixel of the w x h block is opaque; whether every one is (true
// for none). Its rows start `stride` pixels apart from `first`.
bool AnyOpaque(const Pixel* first, std::size_t stride, int w, int h);
bool AllOpaque(const Pixel* first, std::size_t stride, int w, int h);

// Whether every pixel of the block is the same, mark and colour (true for none).
bool AllSame(const Pixel* first, std::size_t stride, int w, int h);

// The same for the n pixels of one row.
inline bool AnyOpaque(const Pixel* row, int n) { return AnyOpaque(row, 0, n, 1); }
inline bool AllOpaque(const Pixel* row, int n) { return AllOpaque(row, 0, n, 1); }

}  // namespace plat
