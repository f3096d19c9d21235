// The drawing context record, shared by the files of the drawing layer.
#pragma once

#include "platform/draw.h"

namespace plat {

struct Dc {
  Bitmap* bitmap = nullptr;
  Colour textColour{0, 0, 0};
  Font* font = nullptr;  // null: the system font
  // The block drawn into since the context was made or its owner last took
  // it, so that a backend presents only what may have changed; right <= left
  // when nothing was drawn.
  int drawnLeft = 0, drawnTop = 0, drawnRight = 0, drawnBottom = 0;
};

// Widens the context's drawn block by the block at (x, y), w x h, already
// clipped to the surface.
inline void NoteDrawn(Dc* dc, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (dc->drawnRight <= dc->drawnLeft) {
    dc->drawnLeft = x, dc->drawnTop = y, dc->drawnRight = x + w, dc->drawnBottom = y + h;
    return;
  }
  if (x < dc->drawnLeft) dc->drawnLeft = x;
  if (y < dc->drawnTop) dc->drawnTop = y;
  if (x + w > dc->drawnRight) dc->drawnRight = x + w;
  if (y + h > dc->drawnBottom) dc->drawnBottom = y + h;
}

// Lays a width x height block of coverage (0 none .. 255 full, row by row)
// into the surface at (x, y) in the colour, clipped to the surface: blended
// over opaque pixels, and inked over see-through ones where it covers at
// least half (coverage.cpp).
void LayCoverage(Bitmap* surface, int x, int y, const unsigned char* coverage, int width, int height, Colour colour);

}  // namespace plat
