// The fixed help texts: lines kept exactly, and the desktop page true to the
// platform it runs on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "menu/help_page_texts.h"

namespace {

TEST(HelpTexts, LinesKeepTheirTrailingBlanks) {
  const struct {
    HelpPage page;
    int line;
    const char* text;
  } lines[] = {
      {HelpPage::Play, 10, "leaving the shot zone. If you "},
      {HelpPage::Play, 17, "list. GOOD LUCK!"},
      {HelpPage::Shot, 3, "   ball underneath the mouse and"},
      {HelpPage::Internet, 7, "the INTERNET menu. "},
      {HelpPage::ShotZone, 10, "were behind."},
  };
  for (const auto& l : lines) {
    PageText text = HelpPageLines(l.page);
    ASSERT_LT(l.line, text.count);
    EXPECT_STREQ(text.lines[l.line].text, l.text);
  }
  const struct {
    HelpPage page;
    int count, lastY;
  } sizes[] = {{HelpPage::Play, 18, 243},    {HelpPage::Shot, 15, 221},    {HelpPage::Internet, 8, 103},
               {HelpPage::Options, 15, 201}, {HelpPage::Desktop, 16, 229}, {HelpPage::ShotZone, 11, 145}};
  for (const auto& s : sizes) {
    PageText text = HelpPageLines(s.page);
    ASSERT_EQ(text.count, s.count);
    EXPECT_EQ(text.lines[s.count - 1].y, s.lastY);
  }
}

// The desktop page tells each platform's own steps in the page's own layout:
// sixteen lines at the same places, none wider than the page allows.
TEST(HelpTexts, DesktopPageTellsThisPlatformsSteps) {
  const int ys[] = {5, 19, 33, 47, 61, 75, 89, 103, 117, 145, 159, 173, 187, 201, 215, 229};
  PageText text = HelpPageLines(HelpPage::Desktop);
  ASSERT_EQ(text.count, 16);
  std::string all;
  for (int i = 0; i < text.count; ++i) {
    EXPECT_EQ(text.lines[i].y, ys[i]) << i;
    EXPECT_LE(std::strlen(text.lines[i].text), 36u) << text.lines[i].text;
    all += std::string(text.lines[i].text) + " ";
  }
  EXPECT_NE(all.find("BACK.BMP"), std::string::npos) << all;
#ifdef _WIN32
  const char* const wanted[] = {"SHORTCUT", "right click", "dunkadoo.exe"};
  const char* const foreign[] = {".desktop", "launcher"};
#else
  const char* const wanted[] = {".desktop file", "home folder"};
  const char* const foreign[] = {"SHORTCUT", "256", "display tab", "FINISH"};
#endif
  for (const char* w : wanted) EXPECT_NE(all.find(w), std::string::npos) << w;
  for (const char* f : foreign) EXPECT_EQ(all.find(f), std::string::npos) << f;
}

}  // namespace
