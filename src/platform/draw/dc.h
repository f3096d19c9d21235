// The drawing context record, shared by the files of the drawing layer.
#pragma once

#include "platform/draw.h"
#include "platform/draw/blocks.h"
#include "platform/draw/kept_tiles.h"

namespace plat {

struct Dc {
  Bitmap* bitmap = nullptr;         // drawn into; null for a picture selected to be read only
  const Bitmap* picture = nullptr;  // read from: the bitmap, or that picture
  Colour textColour{0, 0, 0};
  Font* font = nullptr;  // null: the system font
  // The blocks drawn into since the context was made or its owner last took
  // them, so that a backend presents only what may have changed; in the
  // surface's physical pixels.
  Blocks drawn;
  // A window's context: the picture kept of its surface, which must copy
  // what a drawing is about to change.
  KeptTiles* kept = nullptr;
};

// Notes the physical block at (x, y), w x h, already clipped to the surface, as drawn.
// Every drawing calls it before it changes the block.
inline void NoteDrawn(Dc* dc, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (dc->kept && dc->kept->active) SaveTiles(dc->kept, *dc->bitmap, x, y, w, h);
  AddBlock(&dc->drawn, Rect{x, y, x + w, y + h});
}

// Lays a width x height block of coverage (0 none .. 255 full, row by row)
// into the surface at physical pixel (x, y) in the colour, clipped to the surface: blended
// over opaque pixels, and inked over see-through ones where it covers at
// least half (coverage.cpp).
void LayCoverage(Bitmap* surface, int x, int y, const unsigned char* coverage, int width, int height, Colour colour);

// The font text is measured and drawn in: the one given, else the system
// font; null when there is neither (no face could be opened). Fonts are
// handed out as const but rasterise lazily, hence the mutable result.
inline Font* FontOrSystem(const Font* font) { return font ? const_cast<Font*>(font) : SystemFont(); }
// What text measures as without any font: it takes no room and draws
// nothing, and the layout still gets a sensible cell.
constexpr int kNoFontAverageWidth = 8, kNoFontLineHeight = 16;

}  // namespace plat
