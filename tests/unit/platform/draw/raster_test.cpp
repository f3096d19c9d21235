// The raster operations, clipping and text of the software drawing layer.
#include <gtest/gtest.h>

#include <memory>

#include "platform/draw.h"

namespace {

using plat::Pixel;

constexpr Pixel kClear = plat::kSeeThrough;
constexpr Pixel Opaque(unsigned rgb) { return plat::kOpaque | rgb; }

struct Surface {
  std::unique_ptr<plat::Bitmap, void (*)(plat::Bitmap*)> bitmap;
  std::unique_ptr<plat::Dc, void (*)(plat::Dc*)> dc;
  Surface(int w, int h, Pixel fill)
      : bitmap(plat::MakeBitmap(w, h), plat::FreeBitmap), dc(plat::MakeMemoryDc(), plat::FreeDc) {
    for (Pixel& p : bitmap->pixels) p = fill;
    plat::SelectBitmap(dc.get(), bitmap.get());
  }
};

struct RopCase {
  plat::Rop rop;
  Pixel source, destination, expected;
};

TEST(Raster, OperationsOnColourAndMark) {
  const RopCase cases[] = {
      // Copy takes colour and mark as they are.
      {plat::Rop::Copy, Opaque(0x123456), Opaque(0xABCDEF), Opaque(0x123456)},
      {plat::Rop::Copy, kClear, Opaque(0xABCDEF), kClear},
      {plat::Rop::Copy, Opaque(0x000000), kClear, Opaque(0x000000)},
      // OR: a black source leaves the destination, marks included.
      {plat::Rop::Or, Opaque(0x000000), kClear, kClear},
      {plat::Rop::Or, Opaque(0x000000), Opaque(0x405060), Opaque(0x405060)},
      {plat::Rop::Or, Opaque(0x102030), Opaque(0x000000), Opaque(0x102030)},
      {plat::Rop::Or, Opaque(0x0F0F0F), Opaque(0xF00000), Opaque(0xFF0F0F)},
      {plat::Rop::Or, Opaque(0xC08040), kClear, Opaque(0xC08040)},
      {plat::Rop::Or, kClear, Opaque(0x112233), Opaque(0x112233)},
      // AND NOT (the mask step): white blackens and makes opaque, black keeps.
      {plat::Rop::AndNot, Opaque(0xFFFFFF), kClear, Opaque(0x000000)},
      {plat::Rop::AndNot, Opaque(0xFFFFFF), Opaque(0x8899AA), Opaque(0x000000)},
      {plat::Rop::AndNot, Opaque(0x000000), kClear, kClear},
      {plat::Rop::AndNot, Opaque(0x000000), Opaque(0x8899AA), Opaque(0x8899AA)},
      {plat::Rop::AndNot, Opaque(0x0000FF), Opaque(0x3366FF), Opaque(0x336600)},
  };
  for (const RopCase& c : cases) {
    Surface src(1, 1, c.source), dst(1, 1, c.destination);
    plat::Blit(dst.dc.get(), 0, 0, 1, 1, src.dc.get(), 0, 0, c.rop);
    EXPECT_EQ(dst.bitmap->PixelAt(0, 0), c.expected)
        << "rop " << int(c.rop) << " src " << std::hex << c.source << " dst " << c.destination;
  }
}

TEST(Raster, MaskThenOrDrawsAPictureWithoutItsBlack) {
  // A 2x1 picture: red where the mask is white, black where it is black.
  Surface picture(2, 1, Opaque(0)), mask(2, 1, Opaque(0)), window(2, 1, kClear);
  picture.bitmap->PixelAt(0, 0) = Opaque(0xFF0000);
  mask.bitmap->PixelAt(0, 0) = Opaque(0xFFFFFF);
  plat::Blit(window.dc.get(), 0, 0, 2, 1, mask.dc.get(), 0, 0, plat::Rop::AndNot);
  plat::Blit(window.dc.get(), 0, 0, 2, 1, picture.dc.get(), 0, 0, plat::Rop::Or);
  EXPECT_EQ(window.bitmap->PixelAt(0, 0), Opaque(0xFF0000));
  EXPECT_EQ(window.bitmap->PixelAt(1, 0), kClear);
}

// The one-pass sprite gives the pixels of its mask's AndNot then its
// picture's Or, wherever the two would clip, and across scales.
TEST(Raster, MaskedBlitMatchesTheTwoCopies) {
  struct Case {
    int x, y, w, h, sx, sy, mx, my, sourceScale;
    int spriteWidth = 8, surfaceWidth = 5;
  };
  const Case cases[] = {
      {1, 1, 3, 3, 0, 0, 4, 0, 1},   // inside
      {-2, -1, 3, 3, 0, 0, 4, 0, 1},  // off the destination's top left
      {3, 3, 3, 3, 0, 0, 4, 0, 1},   // off its bottom right
      {0, 0, 4, 4, -1, 0, 4, 0, 1},  // picture starts left of the source
      {0, 0, 4, 4, 0, 0, 6, 1, 1},   // mask runs off the source: clips narrower
      {0, 0, 4, 4, 0, 0, 4, 0, 2},   // source at another scale
      {9, 9, 3, 3, 0, 0, 4, 0, 1},   // nothing left
      // Rows as wide as vector steps, and wider with a ragged end.
      {1, 0, 8, 4, 0, 0, 20, 0, 1, 40, 30},
      {2, 1, 19, 3, 0, 0, 20, 0, 1, 40, 30},
      {0, 0, 16, 4, 1, 0, 21, 0, 1, 40, 30},
      {-5, 0, 20, 4, 0, 0, 20, 0, 1, 40, 30},  // off the left edge: 15 left
      {19, 0, 20, 4, 0, 0, 20, 0, 1, 40, 30},  // off the right edge: 11 left
  };
  for (const Case& c : cases) {
    std::unique_ptr<plat::Bitmap, void (*)(plat::Bitmap*)> sprite(plat::MakeBitmap(c.spriteWidth, 4, c.sourceScale),
                                                                  plat::FreeBitmap);
    std::unique_ptr<plat::Dc, void (*)(plat::Dc*)> spriteDc(plat::MakeMemoryDc(), plat::FreeDc);
    plat::SelectBitmap(spriteDc.get(), sprite.get());
    // Every kind of pixel against every other, colour without a mark too.
    const Pixel kinds[] = {Opaque(0), Opaque(0xFFFFFF), Opaque(0x804020), kClear, Opaque(0x0000FF), 0x00808080u};
    for (std::size_t i = 0; i < sprite->pixels.size(); ++i) sprite->pixels[i] = kinds[(i * 7 + i / 5) % 6];
    Surface once(c.surfaceWidth, 5, kClear), twice(c.surfaceWidth, 5, kClear);
    for (std::size_t i = 0; i < once.bitmap->pixels.size(); ++i)
      once.bitmap->pixels[i] = twice.bitmap->pixels[i] = kinds[(i * 5 + i / 7 + 1) % 6];
    plat::MaskedBlit(once.dc.get(), c.x, c.y, c.w, c.h, spriteDc.get(), c.sx, c.sy, c.mx, c.my);
    plat::Blit(twice.dc.get(), c.x, c.y, c.w, c.h, spriteDc.get(), c.mx, c.my, plat::Rop::AndNot);
    plat::Blit(twice.dc.get(), c.x, c.y, c.w, c.h, spriteDc.get(), c.sx, c.sy, plat::Rop::Or);
    EXPECT_EQ(once.bitmap->pixels, twice.bitmap->pixels) << c.x << "," << c.y << " " << c.w << " wide from " << c.sx
                                                         << "," << c.sy << " mask " << c.mx << "," << c.my;
  }
}

TEST(Raster, ClipsAtEveryEdge) {
  struct Case {
    int x, y, w, h, sx, sy;
    int inked;  // pixels of the 4x4 destination that the 3x3 source reaches
  };
  const Case cases[] = {
      {0, 0, 3, 3, 0, 0, 9}, {-2, 0, 3, 3, 0, 0, 3}, {0, -2, 3, 3, 0, 0, 3}, {2, 2, 3, 3, 0, 0, 4},
      {3, 3, 3, 3, 0, 0, 1}, {4, 0, 3, 3, 0, 0, 0},  {0, 0, 3, 3, 2, 2, 1},  {0, 0, 3, 3, -1, -1, 4},
      {0, 0, 9, 9, 0, 0, 9}, {0, 0, 0, 3, 0, 0, 0},  {0, 0, -3, 3, 0, 0, 0}, {-5, -5, 3, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Surface src(3, 3, Opaque(0xFFFFFF)), dst(4, 4, kClear);
    plat::Blit(dst.dc.get(), c.x, c.y, c.w, c.h, src.dc.get(), c.sx, c.sy, plat::Rop::Copy);
    int inked = 0;
    for (Pixel p : dst.bitmap->pixels) inked += p != kClear;
    EXPECT_EQ(inked, c.inked) << c.x << "," << c.y << " " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy;
  }
}

TEST(Raster, FillsOutlinesAndPixels) {
  Surface s(6, 5, kClear);
  plat::FillBox(s.dc.get(), 4, 4, 2, 2, {255, 0, 0});  // inverted: nothing
  for (Pixel p : s.bitmap->pixels) EXPECT_EQ(p, kClear);
  plat::FillBox(s.dc.get(), -3, 3, 100, 100, {0, 0, 255});
  EXPECT_EQ(s.bitmap->PixelAt(0, 3), Opaque(0x0000FF));
  EXPECT_EQ(s.bitmap->PixelAt(5, 4), Opaque(0x0000FF));
  EXPECT_EQ(s.bitmap->PixelAt(5, 2), kClear);
  plat::OutlineBox(s.dc.get(), 1, 0, 4, 3, {0, 255, 0});
  EXPECT_EQ(s.bitmap->PixelAt(1, 0), Opaque(0x00FF00));
  EXPECT_EQ(s.bitmap->PixelAt(3, 2), Opaque(0x00FF00));
  EXPECT_EQ(s.bitmap->PixelAt(2, 1), kClear);  // inside stays
  EXPECT_EQ(s.bitmap->PixelAt(4, 0), kClear);  // right edge exclusive
  plat::PutPixel(s.dc.get(), 2, 1, {9, 8, 7});
  plat::PutPixel(s.dc.get(), -1, 1, {9, 8, 7});
  EXPECT_EQ(s.bitmap->PixelAt(2, 1), Opaque(0x090807));
  EXPECT_EQ(plat::GetPixel(s.dc.get(), -1, 1), kClear);
}

TEST(Raster, StretchScalesTheWholePicture) {
  Surface src(2, 2, Opaque(0)), dst(8, 4, kClear);
  src.bitmap->PixelAt(1, 0) = Opaque(0xFFFFFF);
  plat::StretchBlit(dst.dc.get(), 0, 0, 8, 4, src.dc.get(), 0, 0, 2, 2);
  EXPECT_EQ(dst.bitmap->PixelAt(3, 1), Opaque(0));
  EXPECT_EQ(dst.bitmap->PixelAt(4, 0), Opaque(0xFFFFFF));
  EXPECT_EQ(dst.bitmap->PixelAt(7, 1), Opaque(0xFFFFFF));
  EXPECT_EQ(dst.bitmap->PixelAt(7, 2), Opaque(0));
}

TEST(Text, InkLandsInsideItsBoxInItsColour) {
  Surface s(200, 60, Opaque(0));
  plat::Font* font = plat::MakeFont("Courier New", 22, 0, 700, false);
  ASSERT_NE(font, nullptr);
  plat::SelectFont(s.dc.get(), font);
  plat::SetTextColour(s.dc.get(), {234, 244, 38});
  int width = plat::DrawTextAt(s.dc.get(), 20, 10, "OK 21");
  EXPECT_EQ(width, plat::TextWidth(font, "OK 21"));
  EXPECT_NEAR(width, 5 * plat::AverageCharWidth(font), 5);  // a fixed-width face
  int inked = 0, full = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      Pixel p = s.bitmap->PixelAt(x, y);
      if (plat::RgbOf(p) == 0) continue;
      ++inked;
      EXPECT_TRUE(x >= 20 && x < 20 + width && y >= 10 && y < 10 + 22) << x << "," << y;
      if (plat::RgbOf(p) == 0xEAF426) ++full;
    }
  EXPECT_GT(inked, 60);
  EXPECT_GT(full, 10);
  plat::FreeFont(font);
}

TEST(Text, FacesResolveAndWidthsFollowTheRequest) {
  plat::Font* serif = plat::MakeFont("Times New Roman", 40, 12, 700, false);
  plat::Font* mono = plat::MakeFont("Courier New", 15, 0, 400, false);
  ASSERT_NE(serif, nullptr);
  ASSERT_NE(mono, nullptr);
  EXPECT_EQ(plat::AverageCharWidth(serif), 12);
  EXPECT_EQ(plat::LineHeight(serif), 40);
  EXPECT_EQ(plat::TextWidth(mono, "iiii"), plat::TextWidth(mono, "WWWW"));  // fixed width
  EXPECT_NE(plat::TextWidth(serif, "iiii"), plat::TextWidth(serif, "WWWW"));
  EXPECT_GT(plat::LineHeight(nullptr), 10);  // the system font
  plat::FreeFont(serif);
  plat::FreeFont(mono);
}

}  // namespace
