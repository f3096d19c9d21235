// Scans of a row's see-through marks, for the backends' presenting: the
// loops run over every drawn pixel of every frame, so they live with the
// other pixel loops, built to vectorise.
#pragma once

#include "platform/draw.h"

namespace plat {

// Whether any of the n pixels is opaque; whether every one is (true for none).
bool AnyOpaque(const Pixel* row, int n);
bool AllOpaque(const Pixel* row, int n);

}  // namespace plat
