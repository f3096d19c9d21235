// The rules: verdicts by game type, game ends, the shots of CONSECUTIVE
// SHOTS and 2 PLAYER, and the start of a game.
#include "game/game_flow.h"

#include <string>
#include <vector>

#include "fixtures/game_fixture.h"
#include "game/ticker.h"
#include "platform/services.h"
#include "state/high_scores.h"

namespace {

// Cursor places on a 1024 x 738 work area with the default zone: the right
// line ends at x 525, the three-point line at 375, the top line at y 419;
// a release counts from y 369 down.
constexpr int kThreeX = 300, kTwoX = 400, kOutsideX = 600, kInsideY = 500, kAboveY = 300;

class GameFlow : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    DesktopTicker = TickerState{};
    ShowNetWindow();
    Menu.active = 0;
    Menu.mainMenu = 1;
  }
  static void Release(int x, int y) {
    Throw.releaseX = x;
    Throw.releaseH = Court.workBottom - y;
  }
  // A basket released at (x, y), as the rim test reports it.
  static void Basket(int x, int y) {
    Release(x, y);
    Session.basketMade = 1;
    JudgeShot();
  }
  // A shot that found no basket (floor bounce, pick-up, back in the zone).
  static void Miss() {
    Session.basketMade = 0;
    Session.shotPending = 1;
    JudgeShot();
  }
  static std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (const sim::SoundRecord& sound : sim::TakeSounds()) names.push_back(sound.name);
    return names;
  }
  // The ticker was interrupted by a forced message just now.
  static bool TickerForced() { return DesktopTicker.width == 2 && DesktopTicker.pickNew == 0; }
  static bool GameEnded() {
    return Menu.active == 1 && Menu.reopen == 1 && Menu.mainMenu == 0 && Session.gameOverScreen == 1 &&
           !plat::IsPopupShown(Windows.net);
  }
};

TEST_F(GameFlow, BasketsInFreePlayAndTimedGames) {
  struct Case {
    int gameType, x, y, touched;
    int points;
    bool cheer, praise;
  } cases[] = {
      {1, kThreeX, kInsideY, 0, 3, true, true},    // clean three-pointer
      {1, kThreeX, kInsideY, 1, 3, false, false},  // touched the rim or a wall
      {2, kThreeX, kInsideY, 0, 3, true, true},
      {0, kThreeX, kInsideY, 0, 3, false, true},  // free play praises without a cheer
      {1, kTwoX, kInsideY, 0, 2, false, false},
      {0, 376, kInsideY, 0, 2, false, false},  // just right of the three-point line
      {0, 375, kInsideY, 0, 3, false, true},
      {1, kOutsideX, kInsideY, 0, 0, false, false},  // outside the zone: nothing
      {2, 525, kInsideY, 0, 0, false, false},
      {1, kThreeX, kAboveY, 0, 0, false, false},
      {1, kThreeX, 368, 0, 0, false, false},
      {1, kThreeX, 369, 0, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.gameType << " at " << c.x << "," << c.y);
    Session.gameType = c.gameType;
    Players.p1Score = 10;
    Ball.touched = c.touched;
    Ball.bounceMute = 0;
    DesktopTicker = TickerState{};
    DesktopTicker.width = 40;
    Session.inZone = 1;  // left alone by these types
    Basket(c.x, c.y);
    EXPECT_EQ(Players.p1Score, 10 + c.points);
    EXPECT_EQ(Sounds(), c.cheer ? std::vector<std::string>{"CHEER"} : std::vector<std::string>{});
    EXPECT_EQ(TickerForced(), c.praise);
    EXPECT_EQ(Ball.bounceMute, c.praise ? 3 : 0);
    EXPECT_EQ(Session.inZone, 1);
    EXPECT_EQ(Session.basketMade, 1);
  }
}

TEST_F(GameFlow, CheerNeedsTheSoundOption) {
  Session.gameType = kTwoMinClock;
  Settings.soundEffects = 0;
  Basket(kThreeX, kInsideY);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(Ball.bounceMute, 3);
}

TEST_F(GameFlow, TwoMinuteClockEndsAfter120SecondsWithFiveMoreForAMovingBall) {
  struct Case {
    int seconds;
    float vx;
    int dragging;
    bool ends;
  } cases[] = {
      {120, 0.0f, 0, false},  {121, 0.0f, 0, true},   {121, 300.0f, 0, false},
      {121, 300.0f, 1, true}, {125, -5.0f, 0, false}, {126, 300.0f, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Restart();
    Session.gameType = kTwoMinClock;
    Session.clockSeconds = c.seconds;
    Players.p1Score = 30;
    Ball.vx = c.vx;
    Throw.dragging = c.dragging;
    CheckGame();
    EXPECT_EQ(GameEnded(), c.ends);
    EXPECT_EQ(Session.clockSeconds, c.ends ? 0 : c.seconds);
    EXPECT_EQ(Sounds(), c.ends ? std::vector<std::string>{"WHISTLE"} : std::vector<std::string>{});
    // 30 points beats entry 9 of the default table.
    EXPECT_EQ(Session.newHighScore, c.ends ? 1 : 0);
    if (c.ends) {
      EXPECT_EQ(HighScores.clock[2].score, 30);  // after 41 and 31
    }
  }
}

TEST_F(GameFlow, GameTo21EndsAt21PointsOrAfter1200SecondsAndRecordsTheTime) {
  struct Case {
    int score, seconds;
    bool ends, recorded;
    int position;  // in the default table: 56 66 83 98 115, then 600
  } cases[] = {
      {20, 1200, false, false, 0}, {21, 100, true, true, 4},  {23, 599, true, true, 5},
      {21, 600, true, false, 0},   {5, 1201, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Restart();
    Session.gameType = kGameTo21;
    Session.clockSeconds = c.seconds;
    Players.p1Score = c.score;
    CheckGame();
    EXPECT_EQ(GameEnded(), c.ends);
    EXPECT_EQ(Players.p1Score, c.ends ? c.seconds : c.score);
    EXPECT_EQ(Sounds(), c.ends ? std::vector<std::string>{"WHISTLE"} : std::vector<std::string>{});
    EXPECT_EQ(Session.newHighScore, c.recorded ? 1 : 0);
    if (c.recorded) {
      EXPECT_EQ(HighScores.to21[c.position].score, c.seconds);
      EXPECT_EQ(HighScores.to21[9].score, 600);  // the old entry 8 moved down
    }
  }
}

TEST_F(GameFlow, ShortStreaksEndSilentlyAndLongOnesAreOffered) {
  Session.gameType = kConsecutiveShots;
  Basket(kThreeX, kInsideY);
  Basket(kTwoX, kInsideY);
  EXPECT_EQ(Players.p1Score, 2);
  Miss();
  EXPECT_EQ(Players.p1Score, 0);
  EXPECT_EQ(Session.newHighScore, 0);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(GameEnded());

  for (int i = 0; i < 3; ++i) Basket(kTwoX, kInsideY);
  Miss();  // three beats the default entry 9 (2 baskets)
  EXPECT_EQ(Session.newHighScore, 1);
  EXPECT_EQ(HighScores.inRow[5].score, 3);  // below the equal default entry 4
  EXPECT_EQ(Sounds(), std::vector<std::string>{"WHISTLE"});
  EXPECT_TRUE(GameEnded());
  EXPECT_EQ(Players.p1Score, 0);
}

TEST_F(GameFlow, StreakThatDoesNotEnterTheTableGoesOnWithoutAnEnd) {
  Session.gameType = kConsecutiveShots;
  for (HighScoreEntry& entry : HighScores.inRow) entry.score = 50;
  for (int i = 0; i < 5; ++i) Basket(kTwoX, kInsideY);
  Miss();
  EXPECT_EQ(Session.newHighScore, 0);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(GameEnded());
  EXPECT_EQ(Players.p1Score, 0);
}

TEST_F(GameFlow, TickerSaysWhenTheStreakIsOneBelowTheRecord) {
  Session.gameType = kConsecutiveShots;
  HighScores.inRow[0].score = 3;
  Basket(kTwoX, kInsideY);
  EXPECT_FALSE(TickerForced());
  Basket(kTwoX, kInsideY);  // 2, one below 3
  EXPECT_TRUE(TickerForced());
}

TEST_F(GameFlow, BasketFromOutsideTheZoneEndsAStreakLikeAMiss) {
  Session.gameType = kConsecutiveShots;
  Basket(kTwoX, kInsideY);
  Basket(kOutsideX, kInsideY);
  EXPECT_EQ(Players.p1Score, 0);
  EXPECT_EQ(Session.basketMade, 0);
}

TEST_F(GameFlow, TwoPlayerTurnsPassOnAMissAndTheLimitEndsTheGame) {
  Session.gameType = kTwoPlayer;
  Session.targetPoints = 7;
  Session.currentPlayer = 1;
  Basket(kThreeX, kInsideY);  // player 1: 3, shoots again
  EXPECT_EQ(Players.p1Score, 3);
  EXPECT_EQ(Session.currentPlayer, 1);
  Basket(kOutsideX, kInsideY);  // outside the zone: a miss
  EXPECT_EQ(Players.p1Score, 3);
  EXPECT_EQ(Session.currentPlayer, 2);
  Miss();
  EXPECT_EQ(Session.currentPlayer, 1);
  Basket(kTwoX, kInsideY);  // 5
  Basket(kTwoX, kInsideY);  // 7: the limit reached exactly
  EXPECT_EQ(Players.p1Score, 7);
  EXPECT_EQ(Players.p2Score, 0);
  EXPECT_TRUE(GameEnded());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"WHISTLE"});
  EXPECT_EQ(Session.newHighScore, 0);  // 2 PLAYER records nothing
}

TEST_F(GameFlow, ShotsAreArmedInTheZoneAndLaunchedAtTheLineNearTheNet) {
  for (int gameType : {kConsecutiveShots, kTwoPlayer}) {
    SCOPED_TRACE(gameType);
    Session = SessionRecord{};
    Session.gameType = gameType;
    Session.currentPlayer = 1;
    Ball.windowX = 200;
    Ball.windowY = 600;
    CheckGame();
    EXPECT_EQ(Session.inZone, 1);
    Ball.windowX = Court.workRight - 245;  // past the 2 PLAYER line, short of the streak one
    Ball.windowY = 300;
    CheckGame();
    EXPECT_EQ(Session.shotPending, gameType == kTwoPlayer ? 1 : 0);
    Ball.windowX = Court.workRight - 239;
    CheckGame();
    EXPECT_EQ(Session.shotPending, 1);
    EXPECT_EQ(Session.inZone, 0);
    // Back in the zone without a verdict: a miss, and a new shot is armed.
    Ball.windowX = 200;
    Ball.windowY = 600;
    CheckGame();
    EXPECT_EQ(Session.inZone, 1);
    EXPECT_EQ(Session.shotPending, 0);
    EXPECT_EQ(Session.currentPlayer, gameType == kTwoPlayer ? 2 : 1);
  }
}

TEST_F(GameFlow, BasketNotYetJudgedIsJudgedByTheFrameCheck) {
  Session.gameType = kConsecutiveShots;
  Ball.windowX = 700;
  Ball.windowY = 100;
  Release(kTwoX, kInsideY);
  Session.basketMade = 1;
  CheckGame();
  EXPECT_EQ(Players.p1Score, 1);
  EXPECT_EQ(Session.basketMade, 0);
}

TEST_F(GameFlow, AfterTheGameOverOnlyTheStreakGameGoesOn) {
  for (int gameType : {kTwoMinClock, kGameTo21, kConsecutiveShots, kTwoPlayer}) {
    Session.gameType = gameType;
    EndGame();
    ChooseGameAfterGameOver();
    EXPECT_EQ(Session.gameType, gameType == kConsecutiveShots ? kConsecutiveShots : kFreePlay);
  }
}

TEST_F(GameFlow, NewGameStartsWithZeroScoresAndDefaultSettings) {
  Session.gameType = kTwoMinClock;
  Players.p1Score = Players.p2Score = 12;
  Session.clockSeconds = 50;
  Session.newHighScore = Session.inZone = Session.shotPending = Session.basketMade = Session.missed = 1;
  Physics.gravity = Physics.gravitySlider = -100;
  Physics.wind = Physics.windSlider = 70;
  Physics.ballSizeSlider = 80;
  Court.netBase = 300;
  Court.netBaseSlider = 300;
  Court.zoneSlider = 700;
  Court.zoneX = 700;
  Court.zoneTopY = 100;
  Court.threePointX = 550;
  Physics.maxThrowSpeed = 2000;
  ResetForNewGame();
  EXPECT_EQ(Players.p1Score + Players.p2Score + Session.clockSeconds, 0);
  EXPECT_EQ(Session.newHighScore + Session.inZone + Session.shotPending + Session.basketMade + Session.missed, 0);
  EXPECT_EQ(Physics.gravity, Physics.gravityDefault);
  EXPECT_EQ(Physics.wind, 1.0f);
  EXPECT_EQ(Ball.size, 51);
  EXPECT_EQ(Court.netBase, 205);
  EXPECT_EQ(Court.zoneX, 474);
  EXPECT_EQ(Court.zoneTopY, 368);
  EXPECT_EQ(Court.threePointX, 324);
  EXPECT_EQ(Physics.maxThrowSpeed, 1300.0f);
  EXPECT_EQ(Session.gameType, kTwoMinClock);
  EXPECT_EQ(Menu.active, 0);  // play resumed
}

}  // namespace
