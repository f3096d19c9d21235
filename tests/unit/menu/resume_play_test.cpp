// The two screens that hand the game back to play: GO! on the instructions
// starts the game and its clock, a click on the game-over screen goes on
// with the streak game or free play.
#include <gtest/gtest.h>

#include "game/game_clock.h"
#include "game/game_flow.h"
#include "menu_fixture.h"
#include "state/ball.h"
#include "state/players.h"

namespace {

using menu_test::MenuFixture;

class ResumePlay : public MenuFixture {
 protected:
  void AfterStart() override {
    MenuFixture::AfterStart();
    Settings.backgroundPicture = Settings.freezeBackground = 0;  // the desktop display
  }
  // Play is on the screen: menu mode is over and the ball window is the ball.
  static void ExpectPlay() {
    EXPECT_EQ(Menu.active, 0);
    EXPECT_EQ(Menu.mainMenu, 1);
    EXPECT_EQ(PanelRect().right - PanelRect().left, Ball.size);
  }
};

// The clock of a new game starts at its GO!, after the serve, not at the
// last second that some earlier game or free play counted.
TEST_F(ResumePlay, GoStartsAFreshGameWhoseFirstSecondEndsOneSecondLater) {
  Session.gameType = kTwoMinClock;
  Session.lastSecondTick = plat::TickCount();
  Players.p1Score = 7;
  Session.clockSeconds = 30;
  plat::SleepMs(5000);  // the menus before the game
  Open(&Menu.instructions);
  Click(140, 80);  // GO!
  ExpectPlay();
  EXPECT_EQ(Menu.instructions, 0);
  EXPECT_EQ(Players.p1Score, 0);
  TickClock(plat::TickCount());
  EXPECT_EQ(Session.clockSeconds, 0);
  plat::SleepMs(999);
  TickClock(plat::TickCount());
  EXPECT_EQ(Session.clockSeconds, 0);
  plat::SleepMs(1);
  TickClock(plat::TickCount());
  EXPECT_EQ(Session.clockSeconds, 1);
}

TEST_F(ResumePlay, GameOverClickKeepsOnlyTheStreakGame) {
  for (int gameType : {kTwoMinClock, kGameTo21, kConsecutiveShots, kTwoPlayer}) {
    SCOPED_TRACE(gameType);
    Session.gameType = gameType;
    EndGame();
    Send(plat::MsgPaint);
    Click(140, 120);  // OK
    ExpectPlay();
    EXPECT_EQ(Session.gameOverScreen, 0);
    EXPECT_EQ(Session.gameType, gameType == kConsecutiveShots ? kConsecutiveShots : kFreePlay);
  }
}

}  // namespace
