// The later screens driven through the menu dispatcher: the 2 PLAYER
// set-up, the name entry opened, typed, accepted and cancelled, the options'
// bands and refusals, the hide key, and the high-score view's buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixtures/ball_window_fixture.h"
#include "menu/menu_dispatch.h"
#include "platform/services.h"
#include "platform/sim/sim_desktop.h"
#include "state/high_scores.h"
#include "storage/high_score_defaults.h"
#include "storage/high_score_file.h"

namespace {

// Raises a screen by setting its menu flag, sends paint, click, drag and character messages to the
// dispatcher, and checks which flags and records changed. Closing one screen raises the next, so
// the flags show the path taken through the menus. Names are fixed fields of 20 characters padded
// with spaces, and the comparisons include the padding.
class Flows : public BallWindowTest {
 protected:
  void SetUp() override {
    BallWindowTest::SetUp();
    NoScreenUp();
    // 21 bytes are the 20 padded characters and the closing zero.
    std::memcpy(Players.p1Name, "Player 1            ", 21);
    std::memcpy(Players.p2Name, "Player 2            ", 21);
    for (int i = 0; i < 3; ++i) Players.p1Colour[i] = Players.p2Colour[i] = i == 1 ? 220 : 100;
  }
  // The panel takes its size; a release off it is no click.
  static void Paint() { HandleMenuMessage(plat::MsgPaint, 0, 0); }
  static void Click(int x, int y) { HandleMenuMessage(plat::MsgLeftUp, 0, plat::PackPosition(x, y)); }
  static void Drag(int x, int y, std::uintptr_t buttons = plat::kLeftButton) {
    HandleMenuMessage(plat::MsgMouseMove, buttons, plat::PackPosition(x, y));
  }
  static void Type(const std::string& text) {
    // The unsigned type keeps a character above 127 from turning into a huge message parameter
    // through sign extension.
    for (unsigned char c : text) HandleMenuMessage(plat::MsgChar, c, 0);
  }
  static std::string Name(const char* name) { return std::string(name, 20); }
};

TEST_F(Flows, ScoreLimitDragThenOkGoesToTheNamesOrStraightToTheInstructions) {
  // With the name prompt on, OK leads to the names screen; with it off, straight to the
  // instructions.
  for (int prompt : {1, 0}) {
    SCOPED_TRACE(prompt);
    NoScreenUp();
    Session.targetPoints = 21;
    Settings.promptForName = prompt;
    Menu.scoreLimit = 1;
    Drag(148, 80, plat::kLeftButton | plat::kShiftKey);
    EXPECT_EQ(Session.targetPoints, 21);
    Drag(148, 99);  // outside the band (strict)
    EXPECT_EQ(Session.targetPoints, 21);
    // The limit is x - 50: 148 gives 98 and 52 gives 2.
    Drag(148, 80);
    EXPECT_EQ(Session.targetPoints, 98);
    Drag(52, 80);
    EXPECT_EQ(Session.targetPoints, 2);
    Click(10, 110);  // strict: nothing
    EXPECT_EQ(Menu.scoreLimit, 1);
    Click(10, 120);
    EXPECT_EQ(Menu.scoreLimit, 0);
    EXPECT_EQ(Menu.playerNames, prompt);
    EXPECT_EQ(Menu.instructions, 1 - prompt);
  }
}

TEST_F(Flows, NamingPlayer2FromTheNamesScreenAndBack) {
  Session.gameType = kTwoPlayer;
  Menu.playerNames = 1;
  // A red unlike player 1's 100 shows below that the entry took its colour from player 2.
  Players.p2Colour[0] = 10;
  Click(250, 120);  // Change of player 2
  EXPECT_EQ(Menu.playerNames, 0);
  EXPECT_EQ(Menu.nameEntry, 1);
  EXPECT_EQ(Session.currentPlayer, 2);
  EXPECT_EQ(Name(Players.editName), std::string(20, ' '));
  EXPECT_EQ(Players.editColour[0], 10);
  // The focus message creates the caret, a character moves it on.
  HandleMenuMessage(plat::MsgSetFocus, 0, 0);
  // A reference to the live desktop, so the later checks see the caret move and, once the entry
  // closes, disappear.
  const sim::Desktop& desktop = sim::TheDesktop();
  EXPECT_EQ(desktop.caretWindow, Windows.ball);
  EXPECT_EQ(desktop.caretHeight, 22);
  EXPECT_TRUE(desktop.caretShown);
  Type("Zed");
  EXPECT_EQ(desktop.caretX, 22 + 3 * Players.editCharWidth);
  EXPECT_EQ(desktop.caretY, 65);
  // 97 of the 98 steps of a 0 to 255 range is 252.4, cut to 252.
  Drag(118, 130);  // red slider
  EXPECT_EQ(Players.editColour[0], 252);
  Type("\r");  // Enter accepts as OK does
  EXPECT_EQ(Name(Players.p2Name), "Zed                 ");
  EXPECT_EQ(Players.p2Colour[0], 252);
  EXPECT_EQ(Name(Players.p1Name), "Player 1            ");
  EXPECT_EQ(Menu.nameEntry, 0);
  EXPECT_EQ(Menu.playerNames, 1);
  EXPECT_EQ(desktop.caretWindow, nullptr);
}

TEST_F(Flows, EscapeKeepsTheNameAndColourAndGoesBackToThePrompt) {
  Session.gameType = kTwoMinClock;
  Session.currentPlayer = 1;
  Menu.nameEntry = 1;
  Type("Q");
  // One step of the same range is 2.6, cut to 2. Only the edited copy changes, so Escape can drop
  // it and the player's green stays 220.
  Drag(22, 155);  // green slider
  EXPECT_EQ(Players.editColour[1], 2);
  Type("\x1b");
  EXPECT_EQ(Name(Players.p1Name), "Player 1            ");
  EXPECT_EQ(Players.p1Colour[1], 220);
  EXPECT_EQ(Menu.nameEntry, 0);
  // Outside the two-player game the entry returns to the name prompt, not to the names screen.
  EXPECT_EQ(Menu.namePrompt, 1);
}

TEST_F(Flows, OkClickOnTheEntryAcceptsForPlayer1) {
  Session.gameType = kGameTo21;
  Menu.nameEntry = 1;
  Session.currentPlayer = 1;
  // Setting the flag directly skips the Change click that opens the entry with a blank name, so
  // the field is blanked by hand.
  std::memset(Players.editName, ' ', 20);
  Type("Abby");
  Click(5, 200);  // strict: nothing
  EXPECT_EQ(Menu.nameEntry, 1);
  Click(5, 201);
  EXPECT_EQ(Name(Players.p1Name), "Abby                ");
  EXPECT_EQ(Menu.namePrompt, 1);
}

TEST_F(Flows, OptionBandsAreStrictAndRefusalsFreezeThreeSeconds) {
  // 2 is the value a paint gives the flag once the panel is placed, so no Paint is needed before
  // the clicks.
  Menu.options = 2;
  Click(100, 20);
  Click(100, 35);
  EXPECT_EQ(Settings.soundEffects, 1);
  Click(100, 21);
  EXPECT_EQ(Settings.soundEffects, 0);
  Click(100, 60);
  EXPECT_EQ(Settings.promptForName, 0);
  const std::uint32_t before = plat::TickCount();
  Click(100, 90);  // BACKGROUND PICTURE without BACK.BMP
  EXPECT_EQ(Settings.backgroundPicture, 0);
  // The refusal holds the simulated clock for its three seconds, so the tick count shows it
  // without a real wait.
  EXPECT_GE(plat::TickCount() - before, 3000u);
  const std::uint32_t again = plat::TickCount();
  Click(100, 150);  // SHOW SHOT ZONE without a background
  EXPECT_EQ(Settings.showShotZone, 0);
  EXPECT_GE(plat::TickCount() - again, 3000u);
  // Freezing the background comes first because the shot zone is refused while there is neither a
  // picture nor a frozen background.
  Click(100, 120);  // FREEZE BACKGROUND
  Click(100, 150);
  EXPECT_EQ(Settings.freezeBackground, 1);
  EXPECT_EQ(Settings.showShotZone, 1);
  Drag(22, 210);
  // One of 98 steps from 2 to 8: 2 + 6 / 98 = 2.0612.
  EXPECT_NEAR(Settings.mouseSensitivity, 2.0612f, 1e-3);
  EXPECT_EQ(Physics.sensitivity, Settings.mouseSensitivity);
  Click(100, 270);  // OK
  EXPECT_EQ(Menu.options, 0);
  EXPECT_EQ(Menu.mainMenu, 1);
}

TEST_F(Flows, HideKeyWithAndWithoutThePrompt) {
  Menu.options = 2;
  Type("q");
  EXPECT_EQ(Settings.hideKey, 'q');
  Click(100, 180);  // SET HIDE KEY
  EXPECT_EQ(Menu.hideKeyPrompt, 1);
  Click(100, 30);  // a click on the prompt acts on the panel under it
  EXPECT_EQ(Settings.soundEffects, 0);
  EXPECT_EQ(Menu.hideKeyPrompt, 1);
  // Characters 177 and 9 are not accepted as a hide key: the old key stays and the prompt keeps
  // waiting until Z arrives.
  HandleMenuMessage(plat::MsgChar, 177, 0);
  HandleMenuMessage(plat::MsgChar, 9, 0);
  EXPECT_EQ(Settings.hideKey, 'q');
  EXPECT_EQ(Menu.hideKeyPrompt, 1);
  Type("Z");
  EXPECT_EQ(Settings.hideKey, 'Z');
  EXPECT_EQ(Menu.hideKeyPrompt, 0);
}

TEST_F(Flows, HighScoreOvalsResetQuestionAndOk) {
  Menu.highScores = 1;
  Menu.highScoreCategory = 1;
  Paint();
  // Puts the list part way through its roll, so the change of category has to start it again from
  // 0.
  Menu.rollRows = 40;
  Menu.rollOffset = 3;
  Click(250, 50);  // second oval
  EXPECT_EQ(Menu.highScoreCategory, 2);
  EXPECT_EQ(Menu.rollRows, 0);
  EXPECT_EQ(Menu.rollOffset, 0);
  Click(250, 370);  // Reset
  EXPECT_EQ(Menu.resetConfirm, 1);
  // While the question is up only its two buttons answer.
  Click(100, 50);
  // The OK button's own point, dead while the question is up. The same click closes the view once
  // No has been answered.
  Click(100, 370);
  EXPECT_EQ(Menu.highScoreCategory, 2);
  EXPECT_EQ(Menu.highScores, 1);
  Click(300, 215);  // No
  EXPECT_EQ(Menu.resetConfirm, 0);
  Click(100, 370);  // OK
  EXPECT_EQ(Menu.highScores, 0);
  EXPECT_EQ(Menu.mainMenu, 1);
}

TEST_F(Flows, ResetYesBringsBackAllThreeDefaultListsAndNoKeepsThem) {
  Menu.highScores = 1;
  Paint();
  FillDefaultHighScores();
  // One change in each of the three lists, so a list left out of the reset would show.
  std::strcpy(HighScores.clock[0].name, "Mine");
  std::strcpy(HighScores.to21[3].name, "Mine");
  HighScores.inRow[9].score = 77;
  // Saves the edited lists, so that the defaults read back at the end can only come from the reset
  // having written the file.
  SaveHighScores();
  const HighScoresRecord edited = HighScores;
  Click(250, 370);  // Reset
  Click(300, 215);  // No
  EXPECT_EQ(HighScores, edited);
  Click(250, 370);
  Click(200, 215);  // Yes
  EXPECT_EQ(Menu.resetConfirm, 0);
  // The comparison is exact: this default name is padded to 20 characters, while Zig Zag is stored
  // without padding.
  EXPECT_STREQ(HighScores.clock[0].name, "Rim Rocket          ");
  EXPECT_STREQ(HighScores.to21[3].name, "Zig Zag");
  EXPECT_EQ(HighScores.inRow[9].score, 2);
  // The file holds the defaults too.
  HighScores = HighScoresRecord{};
  LoadHighScores();
  EXPECT_STREQ(HighScores.to21[3].name, "Zig Zag");
}

TEST_F(Flows, BallSelectionArrows) {
  // Each arrow click selects the new kind's strip into this DC, so it must exist before the first
  // click.
  Art.ballStripDC = plat::MakeMemoryDc();
  Menu.ballSelect = 1;
  Settings.ballKind = 0;
  Click(100, 230);  // left arrow
  EXPECT_EQ(Settings.ballKind, 8);
  Click(180, 230);
  // Two clicks to the right go from 8 over the wrap to 0, then to 1.
  Click(180, 230);
  EXPECT_EQ(Settings.ballKind, 1);
  Click(145, 230);  // between the arrows: neither
  EXPECT_EQ(Settings.ballKind, 1);
  // Freed here because the fixture's TearDown only resets the Art record, which would lose the
  // pointer.
  plat::FreeDc(Art.ballStripDC);
  Art.ballStripDC = nullptr;
  Art.ballStrip = nullptr;
}

}  // namespace
