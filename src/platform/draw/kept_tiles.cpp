#include "platform/draw/kept_tiles.h"

#include <algorithm>
#include <cstring>

#include "platform/draw/dc.h"

namespace plat {
namespace {

constexpr int kTile = KeptTiles::kTile;
// Below this many copies the tiles are not looked at again.
constexpr int kFirstSweep = 64;

struct TileBox {
  int left, top, width, height;
};

TileBox BoxOf(const KeptTiles& kept, int tile) {
  int left = tile % kept.across * kTile, top = tile / kept.across * kTile;
  return {left, top, std::min(kTile, kept.width - left), std::min(kTile, kept.height - top)};
}

bool SameAsSurface(const KeptTiles& kept, int tile, const Bitmap& surface) {
  TileBox box = BoxOf(kept, tile);
  const Pixel* copy = kept.slots[std::size_t(kept.slotOf[std::size_t(tile)])].get();
  for (int row = 0; row < box.height; ++row)
    if (std::memcmp(copy + std::size_t(row) * kTile, &surface.PixelAt(box.left, box.top + row),
                    std::size_t(box.width) * sizeof(Pixel)) != 0)
      return false;
  return true;
}

void Release(KeptTiles* kept, int tile) {
  int& slot = kept->slotOf[std::size_t(tile)];
  kept->spare.push_back(slot);
  slot = -1;
  --kept->saved;
}

// A ball drawn and taken away again leaves its tiles as they were kept:
// those copies go, so what is kept stays about what is drawn over now.
void Sweep(KeptTiles* kept, const Bitmap& surface) {
  for (int tile = 0; tile < kept->across * kept->down; ++tile)
    if (kept->slotOf[std::size_t(tile)] >= 0 && SameAsSurface(*kept, tile, surface)) Release(kept, tile);
  kept->sweepAt = std::max(kFirstSweep, 2 * kept->saved);
}

void Save(KeptTiles* kept, int tile, const Bitmap& surface) {
  int slot;
  if (!kept->spare.empty()) {
    slot = kept->spare.back();
    kept->spare.pop_back();
  } else {
    // Not cleared first: only the tile's own box is ever written or read.
    slot = int(kept->slots.size());
    kept->slots.push_back(std::make_unique_for_overwrite<Pixel[]>(std::size_t(kTile) * kTile));
  }
  kept->slotOf[std::size_t(tile)] = slot;
  ++kept->saved;
  TileBox box = BoxOf(*kept, tile);
  Pixel* copy = kept->slots[std::size_t(slot)].get();
  for (int row = 0; row < box.height; ++row)
    std::memcpy(copy + std::size_t(row) * kTile, &surface.PixelAt(box.left, box.top + row),
                std::size_t(box.width) * sizeof(Pixel));
}

}  // namespace

void KeepTiles(KeptTiles* kept, const Bitmap& surface) {
  ForgetTiles(kept);
  kept->active = true;
  kept->width = surface.PixelWidth();
  kept->height = surface.PixelHeight();
  kept->across = (kept->width + kTile - 1) / kTile;
  kept->down = (kept->height + kTile - 1) / kTile;
  kept->slotOf.assign(std::size_t(kept->across) * std::size_t(kept->down), -1);
  // Room for a copy of every tile in the lists, so that later only a tile's
  // own copy allocates, and only while the pool of copies grows.
  kept->slots.reserve(kept->slotOf.size());
  kept->spare.reserve(kept->slotOf.size());
  kept->sweepAt = kFirstSweep;
}

void ForgetTiles(KeptTiles* kept) { *kept = KeptTiles{}; }

void RescaleWithTiles(KeptTiles* kept, Bitmap* surface, int scale) {
  if (!kept->active || surface->PixelWidth() != kept->width || surface->PixelHeight() != kept->height) {
    ForgetTiles(kept);
    RescaleBitmap(surface, scale);
    return;
  }
  // The kept picture whole, for a moment: a change of scale is rare.
  Bitmap picture = *surface;
  for (int tile = 0; tile < kept->across * kept->down; ++tile) {
    if (kept->slotOf[std::size_t(tile)] < 0) continue;
    TileBox box = BoxOf(*kept, tile);
    const Pixel* copy = kept->slots[std::size_t(kept->slotOf[std::size_t(tile)])].get();
    for (int row = 0; row < box.height; ++row)
      std::memcpy(&picture.PixelAt(box.left, box.top + row), copy + std::size_t(row) * kTile,
                  std::size_t(box.width) * sizeof(Pixel));
  }
  RescaleBitmap(&picture, scale);
  RescaleBitmap(surface, scale);
  KeepTiles(kept, *surface);
  for (int tile = 0; tile < kept->across * kept->down; ++tile) {
    TileBox box = BoxOf(*kept, tile);
    for (int row = 0; row < box.height; ++row)
      if (std::memcmp(&picture.PixelAt(box.left, box.top + row), &surface->PixelAt(box.left, box.top + row),
                      std::size_t(box.width) * sizeof(Pixel)) != 0) {
        Save(kept, tile, picture);
        break;
      }
  }
}

void SaveTiles(KeptTiles* kept, const Bitmap& surface, int x, int y, int w, int h) {
  if (!kept->active || surface.PixelWidth() != kept->width || surface.PixelHeight() != kept->height) return;
  // Before any tile of this drawing is copied: a copy made for it must
  // outlast the drawing, however like the surface it still is.
  if (kept->saved >= kept->sweepAt) Sweep(kept, surface);
  int left = x / kTile, right = (x + w - 1) / kTile, top = y / kTile, bottom = (y + h - 1) / kTile;
  for (int ty = top; ty <= bottom; ++ty)
    for (int tx = left; tx <= right; ++tx)
      if (kept->slotOf[std::size_t(ty * kept->across + tx)] < 0) Save(kept, ty * kept->across + tx, surface);
}

void PutBackTiles(KeptTiles* kept, Dc* dc) {
  if (!kept->active || !dc || !dc->bitmap) return;
  Bitmap& surface = *dc->bitmap;
  if (surface.PixelWidth() != kept->width || surface.PixelHeight() != kept->height) return;
  for (int tile = 0; tile < kept->across * kept->down; ++tile) {
    if (kept->slotOf[std::size_t(tile)] < 0) continue;
    TileBox box = BoxOf(*kept, tile);
    if (!SameAsSurface(*kept, tile, surface)) {
      AddBlock(&dc->drawn, Rect{box.left, box.top, box.left + box.width, box.top + box.height});
      const Pixel* copy = kept->slots[std::size_t(kept->slotOf[std::size_t(tile)])].get();
      for (int row = 0; row < box.height; ++row)
        std::memcpy(&surface.PixelAt(box.left, box.top + row), copy + std::size_t(row) * kTile,
                    std::size_t(box.width) * sizeof(Pixel));
    }
    Release(kept, tile);
  }
}

}  // namespace plat
