// Every screen of the menus keeps its texts and pictures inside its panel:
// the five border lines of the panel, and of every box drawn on it, stay
// whole after the screen painted. A text that runs past its panel or its box
// has to cross those lines first.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "menu/confirm_boxes.h"
#include "menu/high_score_view.h"
#include "menu_fixture.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/players.h"

namespace {

using menu_test::MenuFixture;

// Every check runs at 1 and 2 screen pixels per game pixel: text is laid
// out at scale 1 and drawn finer, and must still fit.
class Screens : public MenuFixture, public ::testing::WithParamInterface<int> {
 protected:
  void Configure(sim::Config& config) override { config.scale = GetParam(); }
  struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
    int frameLeft = left;          // the left its lines were drawn with (the name field's, on the canvas)
  };
  // Line i of a box's border is the frame of frameLeft + i, whose red follows it.
  static int BrokenBorderPixels(const Box& box) {
    int broken = 0;
    for (int i = 0; i < 5; ++i) {
      const plat::Pixel line = plat::OpaquePixel({(120 + 40 * (box.frameLeft + i)) % 256, 24, 24});
      const int left = box.left + i, top = box.top + i, right = box.right - 1 - i, bottom = box.bottom - 1 - i;
      for (int y = top; y <= bottom; ++y) broken += (PanelPixel(left, y) != line) + (PanelPixel(right, y) != line);
      for (int x = left; x <= right; ++x) broken += (PanelPixel(x, top) != line) + (PanelPixel(x, bottom) != line);
    }
    return broken;
  }
};

TEST_P(Screens, EveryScreenLeavesItsBordersWhole) {
  Settings.promptForName = 1;
  Session.currentPlayer = 1;
  // Longest names, so that a name too wide for its panel shows.
  std::memcpy(Players.p1Name, "WWWWWWWWWWWWWWWWWWW ", 21);
  std::memcpy(Players.p2Name, "WWWWWWWWWWWWWWWWWWW ", 21);
  const auto open = [](int* flag) { return [flag] { Open(flag); }; };
  const auto gameOver = [](int type, int record) {
    return [type, record] {
      Session.gameType = type;
      Session.newHighScore = record;
      Players.p1Score = 21;
      Open(&Session.gameOverScreen);
    };
  };
  const auto instructions = [](int type) {
    return [type] {
      Session.gameType = type;
      Open(&Menu.instructions);
    };
  };
  const auto highScores = [](int category) {
    return [category] {
      Menu.highScoreCategory = category;
      Open(&Menu.highScores);
      for (int i = 0; i < 300; ++i) RollHighScores();  // the rows through the strip
    };
  };
  const struct {
    const char* name;
    std::function<void()> show;
    int* flag;
    int width, height;
    std::vector<Box> boxes;  // besides the panel's own border
  } screens[] = {
      {"main", open(&Menu.mainMenu), &Menu.mainMenu, 160, 300, {}},
      {"games", open(&Menu.games), &Menu.games, 175, 175, {}},
      {"standard games", open(&Menu.standardGames), &Menu.standardGames, 220, 175, {}},
      {"current player", open(&Menu.namePrompt), &Menu.namePrompt, 240, 180, {}},
      {"internet", open(&Menu.internet), &Menu.internet, 310, 255, {}},
      {"customize", open(&Menu.customize), &Menu.customize, 250, 305, {}},
      {"help", open(&Menu.help), &Menu.help, 305, 300, {}},
      {"play", open(&Menu.helpPlay), &Menu.helpPlay, 305, 300, {}},
      {"shot", open(&Menu.helpShot), &Menu.helpShot, 305, 300, {}},
      {"internet help", open(&Menu.helpInternet), &Menu.helpInternet, 305, 300, {}},
      {"options help", open(&Menu.helpOptions), &Menu.helpOptions, 305, 300, {}},
      {"desktop", open(&Menu.helpDesktop), &Menu.helpDesktop, 305, 300, {}},
      {"shot zone", open(&Menu.helpShotZone), &Menu.helpShotZone, 305, 300, {}},
      {"about", open(&Menu.helpAbout), &Menu.helpAbout, 305, 300, {}},
      {"name entry", open(&Menu.nameEntry), &Menu.nameEntry, 300, 240, {{8, 56, 290, 92, 0}}},
      {"player names", open(&Menu.playerNames), &Menu.playerNames, 310, 195, {}},
      {"score limit", open(&Menu.scoreLimit), &Menu.scoreLimit, 200, 155, {}},
      {"options", open(&Menu.options), &Menu.options, 250, 310, {}},
      {"hide key prompt",
       [] {
         Menu.hideKeyPrompt = 1;
         Open(&Menu.options);
         Menu.hideKeyPrompt = 0;
       },
       &Menu.options,
       250,
       310,
       {{20, 20, 215, 145}}},
      {"picture missing",
       [] {
         Open(&Menu.options);
         ShowPictureMissing(10, 100);
       },
       &Menu.options,
       250,
       310,
       {{10, 100, 225, 160}}},
      {"shot zone refused",
       [] {
         Open(&Menu.options);
         ShowShotZoneRefused(10, 100);
       },
       &Menu.options,
       250,
       310,
       {{10, 100, 242, 160}}},
      {"ball selection",
       [] {
         Open(&Menu.options);
         Menu.options = 0;
         Open(&Menu.ballSelect);
       },
       &Menu.ballSelect,
       250,
       310,
       {{20, 120, 230, 300}}},
      {"high scores 1", highScores(1), &Menu.highScores, 500, 400, {}},
      {"high scores 2", highScores(2), &Menu.highScores, 500, 400, {}},
      {"high scores 3", highScores(3), &Menu.highScores, 500, 400, {}},
      {"reset question",
       [] {
         Menu.resetConfirm = 1;
         Open(&Menu.highScores);
         Menu.resetConfirm = 0;
       },
       &Menu.highScores,
       500,
       400,
       {{150, 160, 350, 240}}},
      {"game over, clock", gameOver(1, 0), &Session.gameOverScreen, 280, 150, {}},
      {"game over, record", gameOver(1, 1), &Session.gameOverScreen, 280, 150, {}},
      {"game over, two players", gameOver(4, 0), &Session.gameOverScreen, 280, 150, {}},
      {"instructions, clock", instructions(1), &Menu.instructions, 285, 110, {}},
      {"instructions, to 21", instructions(2), &Menu.instructions, 285, 110, {}},
      {"instructions, in a row", instructions(3), &Menu.instructions, 285, 110, {}},
      {"instructions, two players", instructions(4), &Menu.instructions, 285, 110, {}},
  };
  for (const auto& screen : screens) {
    Ball.windowX = 100;
    Ball.windowY = 100;
    screen.show();
    const plat::Rect panel = PanelRect();
    ASSERT_EQ(panel.right - panel.left, screen.width) << screen.name;
    ASSERT_EQ(panel.bottom - panel.top, screen.height) << screen.name;
    EXPECT_EQ(BrokenBorderPixels({0, 0, screen.width, screen.height}), 0) << screen.name;
    for (const Box& box : screen.boxes) EXPECT_EQ(BrokenBorderPixels(box), 0) << screen.name << ", inner box";
    *screen.flag = 0;
    Menu.options = 0;
  }
}

}  // namespace

namespace {

// The two lines of each category oval are 10 pixels apart: the captions'
// letters must leave a clear row between them. The lit oval's captions are
// yellow on blue, so their ink is easy to tell.
TEST_P(Screens, CategoryCaptionLinesDoNotTouch) {
  const int ovalX[] = {50, 200, 350};
  for (int category = 1; category <= 3; ++category) {
    Menu.highScoreCategory = category;
    Open(&Menu.highScores);
    std::vector<bool> inked;
    for (int y = 30; y < 80; ++y) {
      bool any = false;
      for (int x = ovalX[category - 1] + 10; x < ovalX[category - 1] + 90; ++x) {
        const plat::Pixel p = PanelPixel(x, y);
        const int r = int((p >> 16) & 255), g = int((p >> 8) & 255), b = int(p & 255);
        any = any || (r > 150 && g > 150 && b < 110);
      }
      inked.push_back(any);
    }
    int runs = 0;
    for (std::size_t i = 0; i < inked.size(); ++i) runs += inked[i] && (i == 0 || !inked[i - 1]);
    EXPECT_EQ(runs, 2) << "category " << category;
    Menu.highScores = 0;
  }
}

}  // namespace

namespace {

// Each switch label of the options panel ends before its ON or OFF: the two
// columns left of where the state word starts hold no ink.
TEST_P(Screens, OptionLabelsStopShortOfTheirState) {
  const struct {
    const char* label;
    int top, stateX;
  } rows[] = {{"SOUND", 20, 100},
              {"PROMPT FOR NAME", 50, 185},
              {"BACKGROUND PICTURE", 80, 205},
              {"FREEZE BACKGROUND", 110, 200},
              {"SHOW SHOT ZONE", 140, 175}};
  Open(&Menu.options);
  const plat::Pixel fill = plat::OpaquePixel({255, 255, 246});
  for (const auto& row : rows) {
    int ink = 0;
    for (int y = row.top - 2; y < row.top + 20; ++y)
      for (int x = row.stateX - 2; x < row.stateX; ++x) ink += PanelPixel(x, y) != fill;
    EXPECT_EQ(ink, 0) << row.label;
  }
}

}  // namespace

namespace {

// The hide-key letter stands on the key's light face, on the options panel
// and in the prompt, whatever the key: none of its ink reaches the key's rim
// or the panel round it.
TEST_P(Screens, HideKeyLetterStaysOnTheKeyFace) {
  const plat::Pixel fill = plat::OpaquePixel({255, 255, 246});
  const struct {
    const char* screen;
    int keyX, keyY;
    bool prompt;
  } places[] = {{"options", 10, 170, false}, {"hide key prompt", 105, 65, true}};
  for (char key : {'h', 'W', 'g', 'j', 'Q', '|'})
    for (const auto& at : places) {
      Settings.hideKey = key;
      Menu.hideKeyPrompt = at.prompt;
      Open(&Menu.options);
      Menu.hideKeyPrompt = 0;
      int stray = 0;
      for (int y = at.keyY - 4; y < at.keyY + 22; ++y)
        for (int x = at.keyX - 4; x < at.keyX + 24; ++x) {
          const int px = x - at.keyX, py = y - at.keyY;
          const bool inKey = px >= 0 && px < 20 && py >= 0 && py < 18;
          const bool onFace = px >= 3 && px < 17 && py >= 2 && py < 14;
          const int n = Art.key->scale;  // the key's game pixel, as the screen's top-left physical one
          const plat::Pixel plain = inKey ? (plat::RgbOf(Art.key->PixelAt(px * n, py * n)) | 0xFF000000u) : fill;
          if (!onFace && PanelPixel(x, y) != plain) ++stray;
        }
      EXPECT_EQ(stray, 0) << at.screen << ", key " << key;
      Menu.options = 0;
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(AtScale, Screens, ::testing::Values(1, 2));
