// A picture of a surface as it was at one moment, kept at the cost of what
// has been drawn over it since: each tile of the surface is copied just
// before a drawing first changes it, and the tiles the surface still holds
// unchanged are not copied at all.
#pragma once

#include <memory>
#include <vector>

#include "platform/draw.h"

namespace plat {

struct Dc;

struct KeptTiles {
  static constexpr int kTile = 64;  // physical pixels each way
  bool active = false;
  int width = 0, height = 0;  // the surface's physical size when kept
  int across = 0, down = 0;   // tiles
  std::vector<int> slotOf;    // per tile, row by row: its copy's slot, or -1 while the surface holds it
  std::vector<std::unique_ptr<Pixel[]>> slots;
  std::vector<int> spare;  // slots not in use
  int saved = 0;           // tiles with a copy
  int sweepAt = 0;         // how many saved tiles call for a look at which match the surface again
};

// Keeps the surface as it is now (forgetting an older picture).
void KeepTiles(KeptTiles* kept, const Bitmap& surface);
// Takes the surface to another scale (RescaleBitmap) together with its kept
// picture: putting back then shows the kept picture, resampled the same way.
void RescaleWithTiles(KeptTiles* kept, Bitmap* surface, int scale);
// Lets the picture go, with every copy.
void ForgetTiles(KeptTiles* kept);
// Before a drawing changes the physical block at (x, y), w x h, already
// clipped to the surface: copies the tiles under it that have none yet.
void SaveTiles(KeptTiles* kept, const Bitmap& surface, int x, int y, int w, int h);
// Puts every copied tile back into the context's surface, noting it drawn;
// the surface then shows the kept picture again.
void PutBackTiles(KeptTiles* kept, Dc* dc);

}  // namespace plat
