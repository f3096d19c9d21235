// The scale of a dense screen, from the two settings and the screen's dpi.
#include "platform/common/screen_scale.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* own;
  const char* toolkit;
  double dpi;
  int scale;
  bool noted;
};

TEST(ScreenScale, SettingsThenDpi) {
  const Case cases[] = {
      {nullptr, nullptr, 0, 1, false},                                       // nothing known: plain
      {nullptr, nullptr, 96, 1, false},  {nullptr, nullptr, 143, 1, false},  // 1.49: rounds down
      {nullptr, nullptr, 144, 2, false},                                     // 1.5: rounds up
      {nullptr, nullptr, 192, 2, false}, {nullptr, nullptr, 288, 3, false},
      {nullptr, nullptr, 600, 3, false},                               // at most 3
      {nullptr, nullptr, 40, 1, false},                                // at least 1
      {nullptr, nullptr, -5, 1, false},  {"", "", 192, 2, false},      // empty is not set
      {nullptr, "2", 96, 2, false},                                    // the toolkit's setting beats the dpi
      {"1", "2", 192, 1, false},                                       // the game's own beats both
      {"3", nullptr, 96, 3, false},      {"9", nullptr, 96, 3, true},  // too large: the largest, said so
      {nullptr, "4", 96, 3, true},       {"0", "2", 96, 2, true},      // unusable: said so, the next one counts
      {"-1", nullptr, 192, 2, true},     {"abc", nullptr, 96, 1, true},
      {"2x", nullptr, 96, 1, true},      {"1.5", nullptr, 96, 1, true},
      {"abc", "zz", 288, 3, true},
  };
  for (const Case& c : cases) {
    common::ScaleChoice choice = common::ChooseScale(c.own, c.toolkit, c.dpi);
    SCOPED_TRACE(::testing::Message() << "own " << (c.own ? c.own : "(unset)") << ", toolkit "
                                      << (c.toolkit ? c.toolkit : "(unset)") << ", dpi " << c.dpi);
    EXPECT_EQ(choice.scale, c.scale);
    EXPECT_EQ(!choice.note.empty(), c.noted) << choice.note;
  }
}

TEST(ScreenScale, NoteNamesTheSetting) {
  common::ScaleChoice choice = common::ChooseScale("abc", "0", 96);
  EXPECT_NE(choice.note.find("DUNKADOO_SCALE=\"abc\""), std::string::npos) << choice.note;
  EXPECT_NE(choice.note.find("GDK_SCALE=\"0\""), std::string::npos) << choice.note;
}

// Screen pixels to game pixels round down, also left of and above the
// origin: the pixel just outside a window is outside it.
TEST(ScreenScale, ToGamePixelsRoundsDown) {
  const int cases[][3] = {{0, 2, 0}, {1, 2, 0},   {2, 2, 1},   {-1, 2, -1}, {-2, 2, -1}, {-3, 2, -2},
                          {5, 3, 1}, {-1, 3, -1}, {-4, 3, -2}, {7, 1, 7},   {-7, 1, -7}};
  for (const auto& c : cases) EXPECT_EQ(common::ToGamePixels(c[0], c[1]), c[2]) << c[0] << " / " << c[1];
}

}  // namespace
