// The row menus: which y selects which row, where each row leads, and the
// record games' types and next screens.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "state/ball.h"
#include "state/session.h"
#include "state/settings.h"

namespace {

using menu_test::MenuFixture;

// Most tests here raise one screen flag, paint, send a click or key, and then read which flags are
// up. Since all of this lives in the global Menu, loops over cases reset it first.
class RowMenus : public MenuFixture {
 protected:
  // The screen flags a row can lead to, by name, for the tables below.
  static int* Flag(const char* name) {
    // The pointers lead into the global Menu and stay good when a test assigns a fresh MenuRecord,
    // because that overwrites the record in place.
    const struct {
      const char* name;
      int* flag;
    } flags[] = {
        {"main", &Menu.mainMenu},
        {"games", &Menu.games},
        {"standard", &Menu.standardGames},
        {"options", &Menu.options},
        {"internet", &Menu.internet},
        {"highScores", &Menu.highScores},
        {"help", &Menu.help},
        {"customize", &Menu.customize},
        {"scoreLimit", &Menu.scoreLimit},
        {"namePrompt", &Menu.namePrompt},
        {"instructions", &Menu.instructions},
    };
    for (const auto& f : flags) {
      // Wrapping one side in std::string compares the text; two const char pointers would compare
      // addresses.
      if (std::string(name) == f.name) return f.flag;
    }
    // Callers dereference the result at once, so a name used in a test table must also stand in
    // the list above.
    return nullptr;
  }
  // Counts raised flags, given that each is 0 or 1. A result of 1 proves that the old screen went
  // down when the next came up. It includes helpAbout, which Flag has no name for.
  static int ScreensUp() {
    return Menu.mainMenu + Menu.games + Menu.standardGames + Menu.namePrompt + Menu.internet + Menu.customize +
           Menu.help + Menu.helpAbout + Menu.options + Menu.highScores + Menu.scoreLimit + Menu.instructions;
  }
};

// The edge values come in pairs: on the main menu y 10 and 45 select nothing, while 11 and 44
// select the games row. At 170 the high-score and help bands meet, and as neither includes its
// end, that y selects nothing.
TEST_F(RowMenus, EachRowIsSelectedOnlyStrictlyInsideItsBand) {
  const struct {
    const char* from;
    int y;
    const char* to;  // null: the click selects nothing
  } cases[] = {
      {"main", 10, nullptr},     {"main", 11, "games"},       {"main", 44, "games"},       {"main", 45, nullptr},
      {"main", 47, nullptr},     {"main", 60, "options"},     {"main", 100, "internet"},   {"main", 169, "highScores"},
      {"main", 170, nullptr},    {"main", 171, "help"},       {"main", 209, "help"},       {"main", 290, nullptr},
      {"games", 20, "standard"}, {"games", 70, "scoreLimit"}, {"games", 100, "customize"}, {"games", 150, "main"},
      {"games", 165, nullptr},   {"games", 48, nullptr},      {"standard", 150, "games"},  {"standard", 130, nullptr},
      {"internet", 230, "main"}, {"internet", 70, nullptr},   {"internet", 245, nullptr},
  };
  for (const auto& c : cases) {
    Menu = MenuRecord{};
    // Cleared by hand after the fresh record, as the fixture does, so that Open raises the only
    // flag. A main menu left up would make ScreensUp return 2.
    Menu.titleShowing = Menu.mainMenu = Menu.reopen = 0;
    Menu.active = 1;
    Open(Flag(c.from));
    Click(150, c.y);  // x is never tested inside the panel
    // A click that selects nothing must leave the starting screen up.
    const char* stays = c.to ? c.to : c.from;
    EXPECT_EQ(*Flag(stays), 1) << c.from << " y " << c.y;
    EXPECT_EQ(ScreensUp(), 1) << c.from << " y " << c.y;
  }
}

TEST_F(RowMenus, HighScoresStartOnTheFirstCategory) {
  // Starts away from 1, so the check below proves that the click resets the category.
  Menu.highScoreCategory = 3;
  Open(&Menu.mainMenu);
  Click(20, 150);
  EXPECT_EQ(Menu.highScores, 1);
  EXPECT_EQ(Menu.highScoreCategory, 1);
}

TEST_F(RowMenus, SelectedRowGivesItsPressAndPostsThePaintOfTheNextScreen) {
  Settings.soundEffects = 1;
  Open(&Menu.mainMenu);
  // Empties the sounds recorded so far, so that the count after the click is the click's own.
  sim::TakeSounds();
  const std::uint32_t before = sim::Now();
  Click(80, 27);
  EXPECT_GE(sim::Now() - before, 400u);  // the press and the wait after it
  EXPECT_EQ(sim::TakeSounds().size(), 1u);
  // The click only posts the paint. The window takes the games menu's size once the waiting
  // messages have been dispatched.
  Drain();
  EXPECT_EQ(PanelRect().right - PanelRect().left, 175);  // the games menu painted
  EXPECT_EQ(PanelRect().bottom - PanelRect().top, 175);
}

// The rows do not follow the type numbers: from top to bottom they set 1, 3 and 2. The prompt
// setting changes only the next screen, not the type.
TEST_F(RowMenus, RecordGamesSetTheirTypeAndAskForTheNameOnlyWhenWanted) {
  const struct {
    int y, prompt, gameType;
    const char* next;
  } cases[] = {
      {20, 1, 1, "namePrompt"},   {20, 0, 1, "instructions"}, {60, 1, 3, "namePrompt"},
      {60, 0, 3, "instructions"}, {100, 1, 2, "namePrompt"},  {100, 0, 2, "instructions"},
  };
  for (const auto& c : cases) {
    Menu = MenuRecord{};
    Menu.titleShowing = Menu.mainMenu = Menu.reopen = 0;
    Menu.active = 1;
    // Reset to free play, so a type left by the previous case cannot pass for this one's.
    Session.gameType = kFreePlay;
    Settings.promptForName = c.prompt;
    Open(&Menu.standardGames);
    Click(5, c.y);
    EXPECT_EQ(Session.gameType, c.gameType) << c.y;
    EXPECT_EQ(*Flag(c.next), 1) << c.y << " prompt " << c.prompt;
    EXPECT_EQ(ScreensUp(), 1);
  }
}

TEST_F(RowMenus, StandardSetsPlayerOneAndTwoPlayerSetsItsType) {
  Session.currentPlayer = 2;
  Open(&Menu.games);
  Click(5, 20);
  EXPECT_EQ(Session.currentPlayer, 1);
  // The first click left the standard games screen up. It is lowered by hand because Open expects
  // its own flag to be the only one set.
  Menu.standardGames = 0;
  Open(&Menu.games);
  Click(5, 60);
  EXPECT_EQ(Session.gameType, kTwoPlayer);
}

TEST_F(RowMenus, CustomizeOpensWithItsFreshState) {
  // Both fields start at the opposite of what is expected, so the checks show that opening the
  // screen sets them.
  Menu.ballSizeChanged = 1;
  Menu.ignoreMouseMove = 0;
  Open(&Menu.games);
  Click(5, 100);
  EXPECT_EQ(Menu.customize, 1);
  EXPECT_EQ(Menu.ballSizeChanged, 0);
  EXPECT_EQ(Menu.ignoreMouseMove, 1);
}

// Escape must neither close these screens nor end menu mode. On the main menu keys do act, as the
// resume test shows with F12.
TEST_F(RowMenus, KeysOnlyReachTheMainMenu) {
  for (int* screen : {&Menu.games, &Menu.standardGames, &Menu.internet, &Menu.help}) {
    Menu = MenuRecord{};
    Menu.titleShowing = Menu.mainMenu = Menu.reopen = 0;
    Menu.active = 1;
    Open(screen);
    Send(plat::MsgKeyDown, plat::KeyEscape);
    EXPECT_EQ(*screen, 1);
    EXPECT_EQ(Menu.active, 1);
  }
}

TEST_F(RowMenus, QuitClosesTheGameAndTheCloseWritesTheOptions) {
  // Removing the file first means that finding it at the end proves the close wrote it.
  std::filesystem::remove(Home() / "Options.dat");  // the start wrote it
  Open(&Menu.mainMenu);
  Click(80, 230);
  EXPECT_EQ(Menu.active, 0);
  plat::Message message;
  // Fatal on failure, because without a waiting message there would be no id to compare. Drain
  // afterwards takes the close through the window procedure, and only then is the file looked for.
  ASSERT_TRUE(plat::PeekMsg(&message));
  EXPECT_EQ(message.id, plat::MsgClose);
  Drain();
  EXPECT_TRUE(std::filesystem::exists(Home() / "Options.dat"));
}

TEST_F(RowMenus, ResumeAndEscapeGoBackToPlayWithTheMainMenuKept) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;  // the desktop display
  // Runs the same checks for a click on the resume row and for F12, so both ways must leave the
  // same state.
  for (int resumeByKey : {0, 1}) {
    Menu = MenuRecord{};
    Menu.titleShowing = Menu.reopen = 0;
    Menu.active = 1;
    Open(&Menu.mainMenu);
    if (resumeByKey == 1) {
      Send(plat::MsgKeyDown, plat::KeyF12);
    } else {
      Click(80, 270);
    }
    EXPECT_EQ(Menu.active, 0);
    EXPECT_EQ(Menu.mainMenu, 1);
    EXPECT_EQ(Menu.reopen, 1);
    // The window has gone from the panel's width back to the ball's, so play is really on the
    // screen and not merely flagged.
    EXPECT_EQ(PanelRect().right - PanelRect().left, Ball.size);
  }
}

}  // namespace

namespace {

// A press on a button, a drag off the panel and a release there: the window
// still gets the release, and nothing happens.
TEST_F(RowMenus, ReleaseOutsideThePanelDoesNothing) {
  // Each y would hit a button if x were inside: 230 is QUIT on the main menu, and 150 on the games
  // menu leads back to main. Only x is outside, so the cases test the panel's sides alone. The
  // negative values also need the packed position to keep its sign.
  const struct {
    const char* what;
    int* screen;
    int x, y;
  } cases[] = {
      {"QUIT, right of the panel", &Menu.mainMenu, 170, 230},
      {"QUIT, left of the panel", &Menu.mainMenu, -5, 230},
      {"LAST MENU, right of the games panel", &Menu.games, 180, 150},
      {"help OK, right of the menu", &Menu.help, 320, 280},
      {"page OK, left of the page", &Menu.helpAbout, -10, 280},
  };
  for (const auto& c : cases) {
    Menu = MenuRecord{};
    Menu.titleShowing = Menu.mainMenu = Menu.reopen = 0;
    Menu.active = 1;
    Open(c.screen);
    Click(c.x, c.y);
    EXPECT_EQ(*c.screen, 1) << c.what;
    // Would be 0 if the release had counted as QUIT.
    EXPECT_EQ(Menu.active, 1) << c.what;
    EXPECT_EQ(ScreensUp(), 1) << c.what;
  }
}

}  // namespace
