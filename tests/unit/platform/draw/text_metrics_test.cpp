// Text metrics in whole pixels: what a font says its characters take is what
// drawing them takes, so that a caret stepped by the average width stays on
// the next character's cell.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw.h"

namespace {

struct FontCase {
  const char* face;
  int height, width, weight;
};

// The fonts the game makes: menu, small, help lines, captions, titles, rows.
constexpr FontCase kFonts[] = {
    {"Courier New", 22, 0, 700}, {"Courier New", 15, 0, 400},      {"Courier New", 17, 8, 500},
    {"Courier New", 16, 0, 600}, {"Courier New", 14, 0, 600},      {"Courier New", 17, 0, 600},
    {"Courier New", 35, 0, 900}, {"Times New Roman", 40, 12, 700}, {"Times New Roman", 18, 6, 650},
};

TEST(TextMetrics, FixedPitchTextAdvancesTheAverageWidthPerCharacter) {
  const std::string samples[] = {"W", "i", "abcdefghijklmnopqrs", "MMMMMMMMMMMMMMMMMMM", "Player 1  ~`."};
  for (const FontCase& f : kFonts) {
    if (std::string(f.face) != "Courier New") continue;
    plat::Font* font = plat::MakeFont(f.face, f.height, f.width, f.weight, false);
    ASSERT_NE(font, nullptr) << f.face << " " << f.height;
    const int average = plat::AverageCharWidth(font);
    if (f.width > 0) {
      EXPECT_EQ(average, f.width) << f.height;
    }
    for (const std::string& text : samples)
      EXPECT_EQ(plat::TextWidth(font, text), average * int(text.size())) << f.height << " " << f.weight << " " << text;
    plat::FreeFont(font);
  }
}

TEST(TextMetrics, RequestedWidthIsTheAverageAndDrawingAdvancesAsMeasured) {
  plat::Bitmap* surface = plat::MakeBitmap(600, 60);
  plat::Dc* dc = plat::MakeMemoryDc();
  plat::SelectBitmap(dc, surface);
  for (const FontCase& f : kFonts) {
    plat::Font* font = plat::MakeFont(f.face, f.height, f.width, f.weight, false);
    ASSERT_NE(font, nullptr);
    if (f.width > 0) {
      EXPECT_EQ(plat::AverageCharWidth(font), f.width) << f.face << " " << f.height;
    }
    EXPECT_EQ(plat::LineHeight(font), f.height);
    plat::SelectFont(dc, font);
    const std::string text = "Congratulations you made";
    EXPECT_EQ(plat::DrawTextAt(dc, 2, 2, text), plat::TextWidth(font, text)) << f.face << " " << f.height;
    plat::SelectFont(dc, nullptr);
    plat::FreeFont(font);
  }
  plat::FreeDc(dc);
  plat::FreeBitmap(surface);
}

}  // namespace
