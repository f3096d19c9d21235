// A window's surface when the window moves or changes size, the same on every
// backend: the part that overlaps the old rectangle keeps its content in
// screen coordinates, and the rest becomes see-through.
#pragma once

#include "platform/draw.h"
#include "platform/window.h"

namespace common {

// A surface of the given size in game pixels, at the drawing scale, all see-through.
plat::Bitmap SeeThroughSurface(int width, int height);

// What a move changed.
struct SurfaceMove {
  bool moved = false;    // the rectangle is another one
  bool resized = false;  // its size changed too: the window wants a repaint
};

// Memory for `surface` at width x height, its pages touched, kept for its
// next MoveSurface when that takes this size; a move to another size lets
// it go.
void PrepareSurface(const plat::Bitmap* surface, int width, int height);

// Rebuilds `surface` for the rectangle at (x, y), width x height (sizes below
// 0 count as 0), keeping the overlap with the old `rect`, and stores the new
// rectangle. Nothing happens when the rectangle stays the same.
SurfaceMove MoveSurface(plat::Bitmap* surface, plat::Rect* rect, int x, int y, int width, int height);

}  // namespace common
