// Drawing at 2 and 3 physical pixels per game pixel: the block operations
// give the picture of scale 1 with every pixel made n x n, text takes the
// same room and is rasterised anew at the larger size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"

namespace {

using plat::Pixel;

// Sets the drawing scale for a test and puts scale 1 back after it.
struct ScaleFor {
  explicit ScaleFor(int scale) { plat::SetDrawScale(scale); }
  ~ScaleFor() { plat::SetDrawScale(1); }
};

struct Surface {
  std::unique_ptr<plat::Bitmap, void (*)(plat::Bitmap*)> bitmap;
  std::unique_ptr<plat::Dc, void (*)(plat::Dc*)> dc;
  Surface(int w, int h) : bitmap(plat::MakeBitmap(w, h), plat::FreeBitmap), dc(plat::MakeMemoryDc(), plat::FreeDc) {
    plat::SelectBitmap(dc.get(), bitmap.get());
  }
};

// A small scene through every block operation, in game pixels: a patterned
// source, copies with each raster operation (one clipped at the edges, one
// within the surface itself), an enlarging stretch, fills, an outline and
// single pixels.
std::vector<Pixel> DrawScene(int scale, int* physicalWidth) {
  ScaleFor at(scale);
  Surface source(6, 4), target(20, 12);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      if ((x + y) % 3) plat::PutPixel(source.dc.get(), x, y, {40 * x, 60 * y, (x * y) % 2 ? 255 : 0});
  plat::FillBox(target.dc.get(), 2, 1, 18, 11, {200, 180, 20});
  plat::Blit(target.dc.get(), -2, -1, 6, 4, source.dc.get(), 0, 0, plat::Rop::Copy);
  plat::Blit(target.dc.get(), 8, 2, 6, 4, source.dc.get(), 0, 0, plat::Rop::Or);
  plat::Blit(target.dc.get(), 16, 8, 6, 4, source.dc.get(), 0, 0, plat::Rop::AndNot);
  plat::Blit(target.dc.get(), 1, 6, 8, 5, target.dc.get(), 0, 0, plat::Rop::Copy);
  plat::StretchBlit(target.dc.get(), 10, 6, 12, 8, source.dc.get(), 1, 1, 3, 2);
  plat::OutlineBox(target.dc.get(), 3, 3, 9, 7, {0, 0, 250});
  plat::PutPixel(target.dc.get(), 19, 0, {1, 2, 3});
  plat::PutPixel(target.dc.get(), 20, 0, {1, 2, 3});  // off the surface
  EXPECT_EQ(target.bitmap->PixelWidth(), 20 * scale);
  EXPECT_EQ(target.bitmap->PixelHeight(), 12 * scale);
  *physicalWidth = target.bitmap->PixelWidth();
  return target.bitmap->pixels;
}

TEST(ScaledDrawing, BlockOperationsGiveTheSamePictureInLargerPixels) {
  int width1 = 0;
  const std::vector<Pixel> one = DrawScene(1, &width1);
  for (int n : {2, 3}) {
    int width = 0;
    const std::vector<Pixel> many = DrawScene(n, &width);
    ASSERT_EQ(many.size(), one.size() * std::size_t(n * n));
    int wrong = 0;
    for (std::size_t i = 0; i < many.size(); ++i) {
      int px = int(i % std::size_t(width)), py = int(i / std::size_t(width));
      wrong += many[i] != one[std::size_t(py / n) * std::size_t(width1) + std::size_t(px / n)];
    }
    EXPECT_EQ(wrong, 0) << "scale " << n;
  }
}

TEST(ScaledDrawing, PicturesOfAnotherScaleAreResampledAndGetPixelReadsGamePixels) {
  // A picture made at scale 1 (as a file's picture is) drawn onto a surface
  // at scale 2 covers the same game pixels.
  plat::Bitmap* small = plat::MakeBitmap(2, 1, 1);
  small->PixelAt(0, 0) = plat::OpaquePixel({255, 0, 0});
  small->PixelAt(1, 0) = plat::OpaquePixel({0, 255, 0});
  plat::Dc* from = plat::MakeMemoryDc();
  plat::SelectBitmap(from, small);
  ScaleFor at(2);
  Surface target(4, 2);
  plat::Blit(target.dc.get(), 1, 1, 2, 1, from, 0, 0, plat::Rop::Copy);
  EXPECT_EQ(plat::GetPixel(target.dc.get(), 1, 1), plat::OpaquePixel({255, 0, 0}));
  EXPECT_EQ(plat::GetPixel(target.dc.get(), 2, 1), plat::OpaquePixel({0, 255, 0}));
  EXPECT_EQ(target.bitmap->PixelAt(3, 3), plat::OpaquePixel({255, 0, 0}));
  EXPECT_EQ(target.bitmap->PixelAt(4, 2), plat::OpaquePixel({0, 255, 0}));
  EXPECT_EQ(target.bitmap->PixelAt(6, 2), plat::kSeeThrough);
  EXPECT_EQ(plat::GetPixel(target.dc.get(), 4, 0), plat::kSeeThrough);  // outside
  plat::FreeDc(from);
  plat::FreeBitmap(small);
}

// White text on black at a scale: the coverage of each physical pixel.
struct Inked {
  int width = 0, height = 0, advance = 0;
  std::vector<int> cover;
  int at(int x, int y) const { return cover[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Inked DrawLabel(int scale, const std::string& text) {
  ScaleFor at(scale);
  // The menus' label font.
  plat::Font* font = plat::MakeFont("Courier New", 22, 0, 700, false);
  EXPECT_NE(font, nullptr);
  Surface s(120, 30);
  std::fill(s.bitmap->pixels.begin(), s.bitmap->pixels.end(), plat::kOpaque);
  plat::SelectFont(s.dc.get(), font);
  plat::SetTextColour(s.dc.get(), {255, 255, 255});
  Inked inked;
  inked.advance = plat::DrawTextAt(s.dc.get(), 4, 2, text);
  EXPECT_EQ(inked.advance, plat::TextWidth(font, text));
  plat::SelectFont(s.dc.get(), nullptr);
  plat::FreeFont(font);
  inked.width = s.bitmap->PixelWidth();
  inked.height = s.bitmap->PixelHeight();
  for (Pixel p : s.bitmap->pixels) inked.cover.push_back(int((p >> 8) & 255));
  return inked;
}

// The width of the first stem crossed by the row a third of the way down
// the ink, in pixels at least half covered.
int FirstStem(const Inked& inked) {
  int top = inked.height, bottom = -1;
  for (int y = 0; y < inked.height; ++y)
    for (int x = 0; x < inked.width; ++x)
      if (inked.at(x, y) >= 128) top = std::min(top, y), bottom = std::max(bottom, y);
  int row = top + (bottom - top) / 3, x = 0;
  while (x < inked.width && inked.at(x, row) < 128) ++x;
  int start = x;
  while (x < inked.width && inked.at(x, row) >= 128) ++x;
  return x - start;
}

// The game pixels from the first to just past the last column of ink at
// least a quarter covered, in the given face, drawn from x = 4 (wide room).
struct InkSpan {
  float left = 0, right = 0;
  int advance = 0;
};

InkSpan InkOf(int scale, const char* face, int height, const std::string& text) {
  ScaleFor at(scale);
  plat::Font* font = plat::MakeFont(face, height, 0, 700, false);
  EXPECT_NE(font, nullptr);
  Surface s(plat::TextWidth(font, text) + 40, height + 10);
  std::fill(s.bitmap->pixels.begin(), s.bitmap->pixels.end(), plat::kOpaque);
  plat::SelectFont(s.dc.get(), font);
  plat::SetTextColour(s.dc.get(), {255, 255, 255});
  InkSpan span;
  span.advance = plat::DrawTextAt(s.dc.get(), 4, 2, text);
  plat::SelectFont(s.dc.get(), nullptr);
  plat::FreeFont(font);
  const int w = s.bitmap->PixelWidth(), h = s.bitmap->PixelHeight();
  int first = w, last = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (((s.bitmap->pixels[std::size_t(y) * w + x] >> 8) & 255) >= 64) first = std::min(first, x), last = std::max(last, x);
  span.left = float(first) / float(scale);
  span.right = float(last + 1) / float(scale);
  return span;
}

TEST(ScaledDrawing, TextInkSpansTheSameGamePixelsAtEveryScale) {
  // A box sized by the measure at scale 1 must hold the text drawn finer:
  // the title's hint, a menu label and the system font's longest kind of line.
  struct Case {
    const char* face;
    int height;
    const char* text;
  } cases[] = {
      {"Liberation Sans", 15, "click the ball to play"},
      {"Courier New", 22, "HIGH SCORES"},
      {"sans-serif", 15, "Shows where a shot scores three points"},
  };
  for (const Case& c : cases) {
    const InkSpan one = InkOf(1, c.face, c.height, c.text);
    ASSERT_LT(one.left, one.right) << c.text;
    EXPECT_LE(one.right, 4 + one.advance + 1) << c.text;
    for (int n : {2, 3}) {
      const InkSpan many = InkOf(n, c.face, c.height, c.text);
      EXPECT_EQ(many.advance, one.advance) << c.text << " at scale " << n;
      EXPECT_NEAR(many.left, one.left, 1.0) << c.text << " at scale " << n;
      EXPECT_NEAR(many.right, one.right, 1.0) << c.text << " at scale " << n;
    }
  }
}

TEST(ScaledDrawing, TextTakesTheSameRoomWithStemsTwiceAsThickAndSmoothEdges) {
  const Inked one = DrawLabel(1, "HIGH"), two = DrawLabel(2, "HIGH");
  EXPECT_EQ(two.advance, one.advance);
  const int stem1 = FirstStem(one), stem2 = FirstStem(two);
  EXPECT_GE(stem1, 2);
  EXPECT_NEAR(stem2, 2 * stem1, 1) << stem1;
  // Rasterised anew, not enlarged: the 2 x 2 blocks along the edges of the
  // ink are not all of one grey, and there are greys between ink and ground.
  int edgeBlocks = 0, evenBlocks = 0, greys = 0;
  for (int y = 0; y + 1 < two.height; y += 2)
    for (int x = 0; x + 1 < two.width; x += 2) {
      int a = two.at(x, y), b = two.at(x + 1, y), c = two.at(x, y + 1), d = two.at(x + 1, y + 1);
      int low = std::min({a, b, c, d}), high = std::max({a, b, c, d});
      if (high == 0 || low == 255) continue;
      ++edgeBlocks;
      evenBlocks += low == high;
    }
  for (int v : two.cover) greys += v > 0 && v < 255;
  EXPECT_GT(edgeBlocks, 20);
  EXPECT_LT(evenBlocks * 4, edgeBlocks) << evenBlocks << " of " << edgeBlocks;
  EXPECT_GT(greys, 40);
}

}  // namespace
