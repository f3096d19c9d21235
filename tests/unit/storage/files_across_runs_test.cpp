// The game's files over more than one run: the first start writes both,
// Escape saves the options, a game's result is kept, and the next start
// reads them all back instead of building defaults afresh.
#include <filesystem>
#include <string>

#include "fixtures/game_fixture.h"
#include "game/game_flow.h"
#include "platform/messages.h"
#include "state/high_scores.h"
#include "storage/high_score_file.h"
#include "storage/options_file.h"

namespace {

class FilesAcrossRuns : public GameTest {
 public:
  std::uintmax_t SizeOf(const char* name) const { return std::filesystem::file_size(Home() / name); }
};

TEST_F(FilesAcrossRuns, FirstRunWritesBothAndEscapeSavesWhatTheNextRunReads) {
  EXPECT_EQ(SizeOf(kOptionsFileName), 115u);
  EXPECT_EQ(SizeOf(kHighScoreFileName), 1200u);
  const HighScoresRecord tables = HighScores;

  sim::PressKey(plat::KeyEscape);  // leave the title
  ASSERT_TRUE(Pump());
  sim::PressKey(plat::KeyM);  // the help panel off
  ASSERT_TRUE(Pump());
  ASSERT_EQ(Settings.showMessage, 0);
  sim::PressKey(plat::KeyEscape);  // quit
  EXPECT_FALSE(Pump());
  EXPECT_EQ(SizeOf(kOptionsFileName), 115u);

  // Another seed would give the "Anonymous" rows other colours.
  RunAgain(sim::Config{}.seed + 1);
  EXPECT_EQ(Settings.showMessage, 0);
  EXPECT_EQ(std::string(Players.p1Name), "Player 1            ");
  EXPECT_EQ(HighScores, tables);
}

// However the game is closed, the next run finds what the player set; a
// close from the desktop does not wait behind the input queued before it.
TEST_F(FilesAcrossRuns, EveryCloseKeepsAChangedOption) {
  struct Case {
    const char* what;
    int keysQueued;  // M presses waiting when the close comes
    bool inMenu;
  };
  for (const Case& c : {Case{"a desktop close in play", 0, false}, Case{"a close behind 300 keys", 300, false},
                        Case{"a desktop close in a menu", 0, true}}) {
    SCOPED_TRACE(c.what);
    Restart();
    sim::PressKey(plat::KeyEscape);  // leave the title
    ASSERT_TRUE(Pump());
    sim::PressKey(plat::KeyM);  // the help panel off
    ASSERT_TRUE(Pump());
    ASSERT_EQ(Settings.showMessage, 0);
    if (c.inMenu) {
      const plat::Rect ball = plat::PopupRect(Windows.ball);
      sim::MovePointer((ball.left + ball.right) / 2, (ball.top + ball.bottom) / 2);
      sim::PressButton(false, true);
      sim::PressButton(false, false);
      ASSERT_TRUE(Pump());
      ASSERT_EQ(Menu.active, 1);
    }
    for (int i = 0; i < c.keysQueued; ++i) sim::PressKey(plat::KeyM);
    sim::RequestClose();
    // The close, then the quit.
    EXPECT_FALSE(Pump(2));
    RunAgain(sim::Config{}.seed);
    EXPECT_EQ(Settings.showMessage, 0);
  }
}

TEST_F(FilesAcrossRuns, FinishedGameIsInTheTableAfterARestart) {
  Session.gameType = kTwoMinClock;  // 2 MIN CLOCK, run out with the ball at rest
  Session.clockSeconds = 121;
  Players.p1Score = 30;
  Ball.vx = 0.0f;
  CheckGame();
  ASSERT_EQ(Session.newHighScore, 1);

  RunAgain(sim::Config{}.seed + 1);
  EXPECT_EQ(HighScores.clock[2].score, 30);  // after 41 and 31
  EXPECT_EQ(std::string(HighScores.clock[2].name), "Player 1            ");
  EXPECT_EQ(HighScores.clock[3].score, 23);
}

}  // namespace
