// The kept picture of a surface: whatever is drawn over it, putting it back
// shows it again pixel for pixel, and a ball that is drawn and taken away
// again leaves few copies behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/draw/dc.h"

namespace {

using plat::Pixel;

struct Kept {
  std::unique_ptr<plat::Bitmap, void (*)(plat::Bitmap*)> bitmap;
  std::unique_ptr<plat::Dc, void (*)(plat::Dc*)> dc;
  plat::KeptTiles tiles;
  std::vector<Pixel> picture;  // the surface as kept
  Kept(int w, int h, int scale)
      : bitmap(plat::MakeBitmap(w, h, scale), plat::FreeBitmap), dc(plat::MakeMemoryDc(), plat::FreeDc) {
    // No two tiles alike, so that a tile put back in the wrong place shows.
    for (std::size_t i = 0; i < bitmap->pixels.size(); ++i) bitmap->pixels[i] = plat::kOpaque | Pixel(i * 2654435761u >> 8);
    plat::SelectBitmap(dc.get(), bitmap.get());
    plat::KeepTiles(&tiles, *bitmap);
    dc->kept = &tiles;
    picture = bitmap->pixels;
  }
  bool ShowsPicture() const { return bitmap->pixels == picture; }
  // Whether the blocks noted drawn cover every pixel that differs from `before`.
  bool DrawnCoversChanges(const std::vector<Pixel>& before) const {
    const int w = bitmap->PixelWidth();
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] == bitmap->pixels[i]) continue;
      int x = int(i) % w, y = int(i) / w;
      bool in = false;
      for (int b = 0; b < dc->drawn.count && !in; ++b) {
        const plat::Rect& r = dc->drawn.rect[b];
        in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      }
      if (!in) return false;
    }
    return true;
  }
};

TEST(KeptTiles, PutBackShowsTheKeptPictureAgain) {
  struct Case {
    const char* what;
    int scale;
    void (*draw)(plat::Dc* dc);
  };
  const Case cases[] = {
      {"a box across tile edges", 1, [](plat::Dc* dc) { plat::FillBox(dc, 60, 60, 140, 70, {255, 0, 0}); }},
      {"a pixel in the last, partial tile", 1, [](plat::Dc* dc) { plat::PutPixel(dc, 149, 99, {0, 255, 0}); }},
      {"the surface copied over itself", 1,
       [](plat::Dc* dc) { plat::Blit(dc, 5, 7, 120, 80, dc, 20, 3, plat::Rop::Copy); }},
      {"a stretch", 1, [](plat::Dc* dc) { plat::StretchBlit(dc, -10, 30, 200, 20, dc, 0, 0, 10, 10); }},
      {"text", 1,
       [](plat::Dc* dc) {
         plat::SetTextColour(dc, {255, 255, 0});
         plat::DrawTextAt(dc, 50, 55, "KEPT 123");
       }},
      {"a box at scale 2", 2, [](plat::Dc* dc) { plat::FillBox(dc, 30, 20, 140, 35, {0, 0, 255}); }},
      {"the surface copied over itself at scale 2", 2,
       [](plat::Dc* dc) { plat::Blit(dc, 0, 0, 150, 100, dc, 33, 31, plat::Rop::AndNot); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kept kept(150, 100, c.scale);
    c.draw(kept.dc.get());
    c.draw(kept.dc.get());  // drawing twice over a copied tile keeps the first copy
    ASSERT_FALSE(kept.ShowsPicture());
    std::vector<Pixel> drawn = kept.bitmap->pixels;
    kept.dc->drawn = {};
    plat::PutBackTiles(&kept.tiles, kept.dc.get());
    EXPECT_TRUE(kept.ShowsPicture());
    EXPECT_TRUE(kept.DrawnCoversChanges(drawn));
    EXPECT_EQ(kept.tiles.saved, 0);
    // And again after a second drawing: the picture is still kept.
    c.draw(kept.dc.get());
    plat::PutBackTiles(&kept.tiles, kept.dc.get());
    EXPECT_TRUE(kept.ShowsPicture());
  }
}

TEST(KeptTiles, AChangeOfScaleResamplesTheKeptPictureWithTheSurface) {
  for (int to : {2, 1}) {
    SCOPED_TRACE(to);
    Kept kept(150, 100, 3 - to);
    plat::Bitmap expected = *kept.bitmap;
    plat::RescaleBitmap(&expected, to);
    plat::FillBox(kept.dc.get(), 60, 20, 149, 99, {255, 0, 0});
    plat::RescaleWithTiles(&kept.tiles, kept.bitmap.get(), to);
    ASSERT_NE(kept.bitmap->pixels, expected.pixels);
    plat::PutBackTiles(&kept.tiles, kept.dc.get());
    EXPECT_EQ(kept.bitmap->pixels, expected.pixels);
  }
}

TEST(KeptTiles, ABallTakenAwayAgainLeavesFewCopies) {
  // A ball flies over the whole surface, the background under it saved
  // before each frame and drawn back after; a panel stays drawn meanwhile.
  Kept kept(1024, 768, 1);
  std::unique_ptr<plat::Bitmap, void (*)(plat::Bitmap*)> back(plat::MakeBitmap(51, 51), plat::FreeBitmap);
  std::unique_ptr<plat::Dc, void (*)(plat::Dc*)> backDc(plat::MakeMemoryDc(), plat::FreeDc);
  plat::SelectBitmap(backDc.get(), back.get());
  plat::Dc* dc = kept.dc.get();
  plat::FillBox(dc, 10, 10, 310, 110, {200, 200, 200});
  const std::vector<Pixel> withPanel = kept.bitmap->pixels;
  const int tiles = kept.tiles.across * kept.tiles.down;
  for (int y = 0; y + 51 <= 768; y += 37)
    for (int x = 0; x + 51 <= 1024; x += 9) {
      plat::Blit(backDc.get(), 0, 0, 51, 51, dc, x, y, plat::Rop::Copy);
      plat::FillBox(dc, x + 10, y + 10, x + 41, y + 41, {255, 128, 0});
      plat::Blit(dc, x, y, 51, 51, backDc.get(), 0, 0, plat::Rop::Copy);
    }
  EXPECT_EQ(kept.bitmap->pixels, withPanel);
  EXPECT_LT(kept.tiles.slots.size(), std::size_t(tiles / 2)) << "of " << tiles << " tiles";
  plat::PutBackTiles(&kept.tiles, dc);
  EXPECT_TRUE(kept.ShowsPicture());
}

}  // namespace
