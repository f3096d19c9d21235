// The rules of the five game types: what a shot scores, when a game ends,
// and how a game starts.
#include "game/game_flow.h"

#include "art/art.h"
#include "game/scoreboard.h"
#include "game/shot_zone.h"
#include "game/ticker.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/game_sound.h"
#include "state/high_scores.h"
#include "state/menu.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/session.h"
#include "state/throw.h"
#include "state/windows.h"
#include "storage/record_high_score.h"

namespace {

// 2 MIN CLOCK: the clock runs out after 120 seconds; a ball still moving
// gets five seconds more.
constexpr int kClockGameSeconds = 120, kClockGameGrace = 5;
// GAME TO 21: the points that end it, the longest game, and the slowest
// time the table takes.
constexpr int kTo21Points = 21, kTo21MaxSeconds = 1200, kTo21RecordSeconds = 600;
// A streak longer than this is offered to the table.
constexpr int kShortestRecordedStreak = 2;
// A shot is launched when the ball's left edge passes this far left of the
// work area's right edge.
constexpr int kStreakLaunchLine = 240, kTwoPlayerLaunchLine = 250;
// The bounces after a clean three-pointer stay silent.
constexpr int kCleanShotMute = 3;

void Whistle() { PlayGameSound("WHISTLE"); }

void CheckClockGame() {
  if (Session.clockSeconds <= kClockGameSeconds) return;
  bool ballStill = Ball.vx == 0.0f || Throw.dragging == 1;
  if (!ballStill && Session.clockSeconds <= kClockGameSeconds + kClockGameGrace) return;
  Whistle();
  Session.clockSeconds = 0;
  RecordHighScore();
  EndGame();
}

void CheckGameTo21() {
  if (Players.p1Score < kTo21Points && Session.clockSeconds <= kTo21MaxSeconds) return;
  Whistle();
  Players.p1Score = Session.clockSeconds;  // the result is the time taken
  if (Session.clockSeconds < kTo21RecordSeconds) RecordHighScore();
  EndGame();
}

// CONSECUTIVE SHOTS and 2 PLAYER: a shot is armed in the zone, launched at
// the line near the net and decided by a basket, a floor bounce, a pick-up
// or the ball's return to the zone.
void CheckShotGame(int launchLine) {
  if (BallInZone() && Session.inZone == 0) {
    if (Session.shotPending == 1) JudgeShot();  // back without a verdict: a miss
    Session.inZone = 1;
    Session.missed = Session.basketMade = Session.shotPending = 0;
  }
  if (Ball.windowX > Court.workRight - launchLine && Session.inZone == 1) {
    Session.shotPending = 1;
    Session.inZone = 0;
  }
  if (Session.basketMade == 1) JudgeShot();
}

void JudgeFreeOrTimedShot() {
  int points = PointsForRelease();
  if (points == 0) return;
  Players.p1Score += points;
  DrawScoreboard();
  if (points == 3 && Ball.touched == 0) {
    // Free play praises the clean three-pointer but does not cheer.
    if (Session.gameType > kFreePlay) PlayGameSound("CHEER");
    Ball.bounceMute = kCleanShotMute;
    TickerStep(kTickerNiceShot);
  }
}

void JudgeStreakShot() {
  if (Session.basketMade == 1 && PointsForRelease() != 0) {
    ++Players.p1Score;
    DrawScoreboard();
    if (HighScores.inRow[0].score == Players.p1Score + 1) TickerStep(kTickerOneAway);
  } else {
    Session.missed = 1;
  }
  if (Session.missed == 0) return;
  if (Players.p1Score > kShortestRecordedStreak) {
    RecordHighScore();
    if (Session.newHighScore == 1) {
      Whistle();
      EndGame();
    }
  }
  Players.p1Score = 0;
  DrawScoreboard();
}

void JudgeTwoPlayerShot() {
  int points = PointsForRelease();
  if (Session.basketMade == 1 && points != 0) {
    (Session.currentPlayer == 1 ? Players.p1Score : Players.p2Score) += points;
    if (Players.p1Score >= Session.targetPoints || Players.p2Score >= Session.targetPoints) {
      Whistle();
      EndGame();
    }
  } else {
    // A miss passes the ball; a player who scores shoots again.
    Session.missed = 1;
    Session.currentPlayer = Session.currentPlayer == 1 ? 2 : 1;
  }
  DrawScoreboard();
}

}  // namespace

void CheckGame() {
  switch (Session.gameType) {
    case kTwoMinClock: CheckClockGame(); break;
    case kGameTo21: CheckGameTo21(); break;
    case kConsecutiveShots: CheckShotGame(kStreakLaunchLine); break;
    case kTwoPlayer: CheckShotGame(kTwoPlayerLaunchLine); break;
    default: break;
  }
}

void JudgeShot() {
  switch (Session.gameType) {
    case kConsecutiveShots: JudgeStreakShot(); break;
    case kTwoPlayer: JudgeTwoPlayerShot(); break;
    default: JudgeFreeOrTimedShot(); return;  // these leave the shot flags alone
  }
  Session.inZone = Session.missed = Session.basketMade = Session.shotPending = 0;
}

void JudgePendingShot() {
  bool shotGame = Session.gameType == kConsecutiveShots || Session.gameType == kTwoPlayer;
  if (shotGame && Session.shotPending == 1) JudgeShot();
}

void EndGame() {
  Menu.active = 1;
  Menu.reopen = 1;
  plat::PostMsg(Windows.ball, plat::MsgPaint, 0, 0);
  plat::ShowPopup(Windows.net, false);
  Menu.mainMenu = 0;
  Session.gameOverScreen = 1;
}

void ResetForNewGame() {
  Session.newHighScore = 0;
  Players.p1Score = Players.p2Score = 0;
  Session.clockSeconds = 0;
  Physics.gravity = Physics.gravitySlider = Physics.gravityDefault;
  Physics.wind = Physics.windSlider = Physics.windDefault;
  Physics.ballSizeSlider = Physics.ballSizeDefault;
  Physics.ballSizeWanted = int(Physics.ballSizeDefault);
  RebuildBallImages();
  Court.netBaseSlider = Court.netBaseDefault;
  Court.netBase = int(Court.netBaseDefault);
  PlaceShotZone(Court.zoneDefault);
  Physics.maxThrowSpeed = Physics.maxThrowSpeedDefault;
  Session.inZone = Session.missed = Session.basketMade = Session.shotPending = 0;
}

void ChooseGameAfterGameOver() {
  // A streak game goes on with a fresh streak; every other game is over.
  if (Session.gameType != kConsecutiveShots) Session.gameType = kFreePlay;
}
