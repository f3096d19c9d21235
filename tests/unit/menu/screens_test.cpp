// Every screen of the menus keeps its texts and pictures inside its panel:
// the five border lines stay whole on every side after the screen painted.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "state/ball.h"

namespace {

using menu_test::MenuFixture;

class Screens : public MenuFixture {};

TEST_F(Screens, EveryScreenLeavesItsBorderWhole) {
  Settings.promptForName = 1;
  Session.currentPlayer = 1;
  Session.gameType = 1;
  const struct {
    const char* name;
    int* flag;
    int width, height;
  } screens[] = {
      {"main", &Menu.mainMenu, 160, 300},
      {"games", &Menu.games, 175, 175},
      {"standard games", &Menu.standardGames, 220, 175},
      {"current player", &Menu.namePrompt, 240, 180},
      {"internet", &Menu.internet, 310, 255},
      {"customize", &Menu.customize, 250, 305},
      {"help", &Menu.help, 305, 300},
      {"play", &Menu.helpPlay, 305, 300},
      {"shot", &Menu.helpShot, 305, 300},
      {"internet help", &Menu.helpInternet, 305, 300},
      {"options help", &Menu.helpOptions, 305, 300},
      {"desktop", &Menu.helpDesktop, 305, 300},
      {"shot zone", &Menu.helpShotZone, 305, 300},
      {"about", &Menu.helpAbout, 305, 300},
  };
  const plat::Colour lines[] = {{120, 24, 24}, {160, 24, 24}, {200, 24, 24}, {240, 24, 24}, {24, 24, 24}};
  for (const auto& screen : screens) {
    Ball.windowX = 100;
    Ball.windowY = 100;
    Open(screen.flag);
    const plat::Rect panel = PanelRect();
    ASSERT_EQ(panel.right - panel.left, screen.width) << screen.name;
    ASSERT_EQ(panel.bottom - panel.top, screen.height) << screen.name;
    int broken = 0;
    for (int i = 0; i < 5; ++i) {
      const plat::Pixel line = plat::OpaquePixel(lines[i]);
      for (int y = i; y < screen.height - i; ++y) {
        broken += PanelPixel(i, y) != line;
        broken += PanelPixel(screen.width - 1 - i, y) != line;
      }
      for (int x = i; x < screen.width - i; ++x) {
        broken += PanelPixel(x, i) != line;
        broken += PanelPixel(x, screen.height - 1 - i) != line;
      }
    }
    EXPECT_EQ(broken, 0) << screen.name;
    *screen.flag = 0;
  }
}

}  // namespace
