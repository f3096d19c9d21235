// Every picture of the game resolves by name to its listed size, is opaque
// everywhere, and each mask is the exact complement of its picture's black.
#include <gtest/gtest.h>

#include <string>

#include "resources/ball_render.h"
#include "resources/pictures.h"
#include "resources/resources.h"

namespace {

struct Listed {
  const char* name;
  int width, height;
};

// Sizes are in game pixels. A ball strip is 663 wide because it holds 13 cells of 51, and NET1 is
// 760 wide for 8 goal frames of 95.
const Listed kPictures[] = {
    {"BALLS", 663, 51},     {"SOCCER", 663, 51},    {"MARBLE", 663, 51},   {"BEACH", 663, 51},  {"BASEBALL", 663, 51},
    {"TENNIS", 663, 51},    {"EYE", 663, 51},       {"EARTH", 663, 51},    {"HAPPY", 663, 51},  {"NET", 162, 372},
    {"NETMASK", 162, 372},  {"NET1", 760, 79},      {"NET1MASK", 760, 79}, {"DIGITS", 500, 40}, {"TITLE", 546, 181},
    {"TITLMASK", 546, 181}, {"MESSAGE1", 300, 100}, {"BUTTON1", 35, 35},   {"BUTTON2", 35, 35}, {"BUTTONRT", 170, 30},
    {"BUTTONR2", 170, 30},  {"BUTTONOV", 200, 70},  {"HS", 330, 87},       {"LIGHTS", 640, 74}, {"SLIDER", 120, 22},
    {"SMBALL", 20, 20},     {"SMBALLM", 20, 20},    {"SMLIGHT", 27, 13},   {"KEY", 20, 18},     {"ARROW", 100, 27},
};

// These strips share one layout: twelve turns of the ball in cells 0 to 11, then the mask in cell
// 12, which starts at x 612. A name added here comes under both the mask test and the turning
// test.
const char* const kStrips[] = {"BALLS", "SOCCER", "MARBLE", "BEACH", "BASEBALL", "TENNIS", "EYE", "EARTH", "HAPPY"};

// Masks are compared with these as whole 32-bit values, so a mask pixel of the right colour but
// the wrong alpha fails too.
constexpr plat::Pixel kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

bool IsBlack(plat::Pixel p) { return plat::RgbOf(p) == 0; }

TEST(ResourceTable, EveryPictureHasItsSizeAndIsOpaqueEverywhere) {
  for (const Listed& listed : kPictures) {
    SCOPED_TRACE(listed.name);
    const plat::Bitmap* picture = res::FindPicture(listed.name);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, listed.width);
    EXPECT_EQ(picture->height, listed.height);
    // The plain product holds only at drawing scale 1, so the tests that change the scale set it
    // back to 1 when they are done.
    ASSERT_EQ(picture->pixels.size(), std::size_t(listed.width) * listed.height);
    std::size_t seeThrough = 0, lit = 0;
    for (plat::Pixel p : picture->pixels) {
      seeThrough += !plat::IsOpaque(p);
      lit += !IsBlack(p);
    }
    EXPECT_EQ(seeThrough, 0u);
    // For DIGITS, 500 x 40 gives 20000 pixels, so more than 1000 must be lit.
    EXPECT_GT(lit, picture->pixels.size() / 20) << "a picture that is almost all black draws nothing";
    // The same object every time; a loaded copy is the caller's own.
    EXPECT_EQ(res::FindPicture(listed.name), picture);
    plat::Bitmap* copy = res::LoadPicture(listed.name);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, picture);
    EXPECT_EQ(copy->pixels, picture->pixels);
    plat::FreeBitmap(copy);
  }
}

TEST(ResourceTable, UnknownNamesFindNothing) {
  EXPECT_EQ(res::FindPicture("NOPE"), nullptr);
  EXPECT_EQ(res::FindPicture("balls"), nullptr);  // names are exact
  EXPECT_EQ(res::FindPicture(nullptr), nullptr);
  EXPECT_EQ(res::LoadPicture("NOPE"), nullptr);
  // ARROW is a picture and DUNKADOO a cursor: a name of one kind must not be found by the lookup
  // of another.
  EXPECT_EQ(res::FindCursor("ARROW"), nullptr);
  EXPECT_EQ(res::FindIcon("DUNKADOO"), nullptr);
}

// The mask is white exactly where the picture is not black, black elsewhere.
void ExpectComplement(const plat::Bitmap& picture, int px, const plat::Bitmap& mask, int mx, int w, int h) {
  int wrong = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      plat::Pixel p = picture.PixelAt(px + x, y), m = mask.PixelAt(mx + x, y);
      // Only pure black counts as black: a picture pixel of 0xFF000001 already needs a white mask
      // pixel.
      bool ok = IsBlack(p) ? m == kBlack : m == kWhite;
      // The count goes up before it is compared, so the total stays right while only the first
      // three wrong pixels are written to the log.
      if (!ok && ++wrong <= 3) ADD_FAILURE() << "at (" << x << ", " << y << ")";
    }
  EXPECT_EQ(wrong, 0);
}

TEST(ResourceTable, MasksAreExactComplementsOfTheirPicturesBlack) {
  const char* pairs[][2] = {{"NET", "NETMASK"}, {"NET1", "NET1MASK"}, {"TITLE", "TITLMASK"}, {"SMBALL", "SMBALLM"}};
  for (auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    const plat::Bitmap* picture = res::FindPicture(pair[0]);
    const plat::Bitmap* mask = res::FindPicture(pair[1]);
    ASSERT_TRUE(picture && mask);
    ExpectComplement(*picture, 0, *mask, 0, picture->width, picture->height);
  }
  // One mask cell serves all twelve turns. In each of them the ball may have no pure black pixel
  // inside the disc and no colour outside it, so a dark marking on a ball has to be drawn slightly
  // lighter than black.
  for (const char* name : kStrips) {
    const plat::Bitmap* strip = res::FindPicture(name);
    ASSERT_NE(strip, nullptr);
    for (int cell = 0; cell < 12; ++cell) {
      SCOPED_TRACE(std::string(name) + " cell " + std::to_string(cell));
      ExpectComplement(*strip, cell * 51, *strip, 12 * 51, 51, 51);
    }
  }
}

TEST(ResourceTable, BallMaskIsAWhiteDiscTouchingTheCellEdges) {
  for (const char* name : kStrips) {
    SCOPED_TRACE(name);
    const plat::Bitmap& strip = *res::FindPicture(name);
    const int left = 12 * 51;
    // With 51 pixels a side, 25 is the exact middle. The centre, the middle of the top row and the
    // middle of the right column must be white, and two opposite corners black.
    EXPECT_EQ(strip.PixelAt(left + 25, 25), kWhite);
    EXPECT_EQ(strip.PixelAt(left + 25, 0), kWhite);
    EXPECT_EQ(strip.PixelAt(left + 50, 25), kWhite);
    EXPECT_EQ(strip.PixelAt(left, 0), kBlack);
    EXPECT_EQ(strip.PixelAt(left + 50, 50), kBlack);
    // The ball turns: consecutive cells differ, the turn closes after twelve.
    for (int cell = 0; cell < 12; ++cell) {
      // The remainder makes cell 11 compare with cell 0, which checks the step where the animation
      // repeats.
      int next = (cell + 1) % 12, differing = 0;
      for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 51; ++x) differing += strip.PixelAt(cell * 51 + x, y) != strip.PixelAt(next * 51 + x, y);
      EXPECT_GT(differing, 100) << "cells " << cell << " and " << next;
    }
  }
}

// The net and its goal frames drawn afresh at a drawing scale.
struct NetPictures {
  // The drawing scale is shared by the whole process, so it is raised only while the two pictures
  // are drawn. Each bitmap keeps its own scale, and the tests read the pixels after the setting is
  // back at 1.
  explicit NetPictures(int scale) : scale(scale) {
    plat::SetDrawScale(scale);
    frames = res::MakeGoalNetFrames();
    net = res::MakeNetPicture();
    plat::SetDrawScale(1);
  }
  // Both bitmaps belong to this object, so a test that leaves early through a failed ASSERT still
  // frees them.
  ~NetPictures() {
    plat::FreeBitmap(net);
    plat::FreeBitmap(frames);
  }
  int scale;
  plat::Bitmap* net = nullptr;
  plat::Bitmap* frames = nullptr;
};

TEST(ResourceTable, NetMeshUnderTheRimIsGoalFrameZeroAtEveryScale) {
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    NetPictures pictures(scale);
    const plat::Bitmap &net = *pictures.net, &frames = *pictures.frames;
    ASSERT_EQ(net.width, 162);
    ASSERT_EQ(net.height, 372);
    ASSERT_EQ(net.scale, scale);
    ASSERT_EQ(frames.width, 760);
    ASSERT_EQ(frames.scale, scale);
    // The pixel count grows with the square of the scale: 60264 at scale 1 and 241056 at scale 2.
    ASSERT_EQ(net.pixels.size(), std::size_t(162 * 372 * scale * scale));
    // The mesh starts at game pixel (40, 238) of the net, and PixelAt takes physical pixels, so
    // the start is multiplied too. At scale 2, net pixel (80, 476) must equal frame pixel (0, 0).
    // If the two differed, the net would jump when the animation starts or ends.
    for (int y = 0; y < 79 * scale; ++y)
      for (int x = 0; x < 95 * scale; ++x)
        ASSERT_EQ(net.PixelAt(40 * scale + x, 238 * scale + y), frames.PixelAt(x, y)) << x << ", " << y;
    // Below the mesh the goal animation's area shows only what lies behind the net.
    for (int y = (238 + 79) * scale; y < (238 + 125) * scale; ++y)
      for (int x = 40 * scale; x < 135 * scale; ++x) ASSERT_TRUE(IsBlack(net.PixelAt(x, y))) << x << ", " << y;
    // Every frame has mesh in it, and the swish frames differ from the rest frame.
    for (int frame = 1; frame < 8; ++frame) {
      int differing = 0;
      for (int y = 0; y < 79 * scale; ++y)
        for (int x = 0; x < 95 * scale; ++x)
          differing += frames.PixelAt(x, y) != frames.PixelAt(frame * 95 * scale + x, y);
      // The limit follows the area, so it asks for the same share of the frame at each scale: more
      // than 50, 200 and 450 pixels.
      EXPECT_GT(differing, 50 * scale * scale) << "frame " << frame;
    }
  }
}

TEST(ResourceTable, NetHasAnOrangeRimBetweenTheRimPointsAndADarkScoreboard) {
  // Red must lead green by more than 40, which keeps yellow out: (200, 100, 50) passes, but (200,
  // 170, 50) fails because 200 is not above 210.
  auto orange = [](plat::Pixel p) {
    int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    return r > 150 && r > g + 40 && g > b;
  };
  for (int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    NetPictures pictures(scale);
    const plat::Bitmap& net = *pictures.net;
    // Any physical pixel of a game pixel's column between two game rows.
    auto orangeIn = [&](int x, int top, int bottom) {
      // At scale 2, column 60 with rows 230 to 238 covers physical x 120 and 121 and y 460 to 475.
      // One orange pixel among them is enough, so the test doesn't depend on the exact thickness
      // of the rim.
      for (int py = top * scale; py < bottom * scale; ++py)
        for (int px = x * scale; px < (x + 1) * scale; ++px)
          if (orange(net.PixelAt(px, py))) return true;
      return false;
    };
    // Together with the next loop this pins the ends of the rim: the left one lies between x 43
    // and 48, the right one between 126 and 140.
    for (int x : {48, 60, 87, 110, 126}) EXPECT_TRUE(orangeIn(x, 230, 238)) << "rim at x " << x;
    for (int x : {10, 43, 140}) EXPECT_FALSE(orangeIn(x, 226, 238)) << "no rim beyond its ends, x " << x;
    // The name strip, the clock and the ticker sit on an opaque, dark face.
    for (auto [x, y] : {std::pair{10, 10}, std::pair{60, 30}, std::pair{80, 62}}) {
      plat::Pixel p = net.PixelAt(x * scale, y * scale);
      // The face must be dark but not zero, because pure black turns into a black mask pixel. The
      // three channels may add up to 59 at most, as in (20, 20, 19).
      EXPECT_FALSE(IsBlack(p)) << x << ", " << y;
      EXPECT_LT(((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255), 60) << x << ", " << y;
    }
  }
}

// At scale 2 the rim's and the mesh's edges fall inside game pixels: a
// picture drawn at scale 1 and blown up would have none.
TEST(ResourceTable, NetAtScaleTwoHasEdgesFinerThanAGamePixel) {
  NetPictures pictures(2);
  const plat::Bitmap& net = *pictures.net;
  auto mixedBlocks = [&](int left, int top, int right, int bottom) {
    int mixed = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        int black = 0;
        // The index i walks the 2 x 2 block of one game pixel: 0 and 1 are its upper row, 2 and 3
        // its lower. A count of 1 to 3 black pixels means that an edge crosses the block, while an
        // enlarged picture could give only 0 or 4.
        for (int i = 0; i < 4; ++i) black += IsBlack(net.PixelAt(2 * x + i % 2, 2 * y + i / 2));
        mixed += black > 0 && black < 4;
      }
    return mixed;
  };
  // The areas are in game pixels, and the lambda doubles them. The rim's holds 86 x 10 = 860
  // blocks, the mesh's 95 x 79 = 7505.
  EXPECT_GT(mixedBlocks(44, 228, 130, 238), 40) << "the rim";
  EXPECT_GT(mixedBlocks(40, 238, 135, 317), 100) << "the mesh";
}

TEST(ResourceTable, DigitsAreTenDistinctCellsAboveABlackBand) {
  const plat::Bitmap& digits = *res::FindPicture("DIGITS");
  for (int y = 22; y < 40; ++y)
    for (int x = 0; x < 500; ++x) ASSERT_TRUE(IsBlack(digits.PixelAt(x, y))) << x << ", " << y;
  // The ten digits are 16 x 22 cells side by side from x 0, so they fill only the first 160 of the
  // 500 columns. Each of the 45 pairs must differ in more than 10 of its 352 pixels.
  for (int a = 0; a < 10; ++a)
    for (int b = a + 1; b < 10; ++b) {
      int differing = 0;
      for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 16; ++x) differing += digits.PixelAt(16 * a + x, y) != digits.PixelAt(16 * b + x, y);
      EXPECT_GT(differing, 10) << a << " and " << b;
    }
}

TEST(ResourceTable, CursorsAndIconAreHandsAndABallOnSeeThrough) {
  struct Expected {
    const char* name;
    int hotX, hotY;
  };
  for (Expected e : {Expected{"DUNKADOO", 0, 0}, Expected{"HARROW", 12, 1}}) {
    SCOPED_TRACE(e.name);
    const res::Cursor* cursor = res::FindCursor(e.name);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->hotX, e.hotX);
    EXPECT_EQ(cursor->hotY, e.hotY);
    ASSERT_EQ(cursor->image->width, 32);
    ASSERT_EQ(cursor->image->height, 32);
    int opaque = 0, white = 0;
    for (plat::Pixel p : cursor->image->pixels) {
      opaque += plat::IsOpaque(p);
      white += p == kWhite;
    }
    EXPECT_GT(opaque, 150);
    EXPECT_GT(white, 80);
    // The upper limit is 712 of the 1024 pixels, which catches a cursor whose background was
    // filled in.
    EXPECT_LT(opaque, 32 * 32 / 2 + 200);
    EXPECT_FALSE(plat::IsOpaque(cursor->image->PixelAt(31, 0)));
    EXPECT_EQ(res::FindCursor(e.name), cursor);
  }
  // The pointing hand's fingertip is at its hot spot.
  const plat::Bitmap& pointing = *res::FindCursor("HARROW")->image;
  EXPECT_TRUE(plat::IsOpaque(pointing.PixelAt(12, 1)));
  // This fails only if both pixels are opaque: one see-through pixel, above the hot spot or six to
  // its left, is enough.
  EXPECT_FALSE(plat::IsOpaque(pointing.PixelAt(12, 0)) && plat::IsOpaque(pointing.PixelAt(6, 1)));

  const plat::Bitmap* icon = res::FindIcon("BALL");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width, 32);
  EXPECT_EQ(icon->height, 32);
  EXPECT_FALSE(plat::IsOpaque(icon->PixelAt(0, 0)));
  EXPECT_FALSE(plat::IsOpaque(icon->PixelAt(31, 31)));
  plat::Pixel middle = icon->PixelAt(16, 16);
  EXPECT_TRUE(plat::IsOpaque(middle));
  EXPECT_GT((middle >> 16) & 255, (middle & 255) + 60) << "an orange ball";
}

TEST(ResourceTable, AStripMadeStepByStepIsTheStripMadeAtOnce) {
  // At scale 3, where no other test makes this strip (one process may run
  // them all), so that the catalogue does not have it yet.
  for (int scale : {3}) {
    SCOPED_TRACE(scale);
    // The scale has to be set before the first step, since the steps and the lookups below work at
    // the scale in force.
    plat::SetDrawScale(scale);
    // Counting starts at 1 because the call that returns true ends the loop without being counted.
    // The strip has 13 cells, so one step a cell would give 13 and fail.
    int steps = 1;
    while (!res::MakePictureStep("HAPPY")) ++steps;
    EXPECT_GT(steps, 13) << "more than one step a cell";
    const plat::Bitmap* made = res::FindPicture("HAPPY");
    // This draws the strip directly, apart from the catalogue, and the result is the test's own to
    // free. The one from FindPicture is not.
    plat::Bitmap* atOnce = res::MakeBallStrip(res::BallKind::Happy, 51);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->scale, scale);
    EXPECT_TRUE(made->pixels == atOnce->pixels);
    plat::FreeBitmap(atOnce);
    // A step asked for after the strip is complete reports that it is done, and must not replace
    // the bitmap that callers already point to.
    EXPECT_TRUE(res::MakePictureStep("HAPPY"));
    EXPECT_EQ(res::FindPicture("HAPPY"), made);
  }
  plat::SetDrawScale(1);
}

}  // namespace
