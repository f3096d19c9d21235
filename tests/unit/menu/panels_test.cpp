// Numbers the panels compute: the score limit's slider, the GAME TO 21
// times, the winner's name, the instruction lines, and the game-over paint
// clearing the finished game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "fixtures/ball_window_fixture.h"
#include "menu/game_over_screen.h"
#include "menu/high_score_view.h"
#include "menu/instructions_screen.h"
#include "menu/score_limit.h"

namespace {

using Panels = BallWindowTest;

TEST_F(Panels, ScoreLimitSliderRunsFrom2To98) {
  EXPECT_EQ(TargetPointsAtSliderX(52), 2);
  EXPECT_EQ(TargetPointsAtSliderX(148), 98);
  // The knob of the default limit sits where a drag gives the default back.
  EXPECT_EQ(TargetPointsAtSliderX(40 + TargetPointsKnobX(21) + 10), 21);
}

std::string TimeAsRead(int seconds) {
  // Pieces placed left to right read as the time does.
  auto pieces = GameTo21TimePieces(seconds);
  std::sort(pieces.begin(), pieces.end(), [](const RowPiece& a, const RowPiece& b) { return a.x < b.x; });
  std::string text;
  for (const RowPiece& p : pieces) text += p.text;
  return text;
}

TEST_F(Panels, GameTo21TimesReadAsMinutesAndSeconds) {
  EXPECT_EQ(TimeAsRead(56), "0:56");
  EXPECT_EQ(TimeAsRead(65), "1:05");
  EXPECT_EQ(TimeAsRead(60), "1:00");
  EXPECT_EQ(TimeAsRead(600), "10:00");
  EXPECT_EQ(TimeAsRead(609), "10:09");
  const auto tenMinutes = GameTo21TimePieces(600);
  EXPECT_EQ(tenMinutes.back().x, 385);  // two-digit minutes start further left
  const auto oneMinute = GameTo21TimePieces(65);
  EXPECT_EQ(oneMinute[1].x, 445);  // the digit after the leading zero
}

void SetScores(int p1, int p2) {
  Players.p1Score = p1;
  Players.p2Score = p2;
}

TEST_F(Panels, TheWinnerIsPlayer1OnlyWithMorePoints) {
  std::memcpy(Players.p1Name, "Ann                 ", 21);
  std::memcpy(Players.p2Name, "Bob                 ", 21);
  SetScores(21, 18);
  EXPECT_STREQ(WinnerName(), Players.p1Name);
  SetScores(18, 21);
  EXPECT_STREQ(WinnerName(), Players.p2Name);
  SetScores(21, 21);
  EXPECT_STREQ(WinnerName(), Players.p2Name);
}

TEST_F(Panels, GameOverPaintClearsTheFinishedGame) {
  Session.gameType = kTwoPlayer;
  Session.newHighScore = 1;
  Session.clockSeconds = 75;
  SetScores(22, 10);
  DrawGameOver();
  EXPECT_EQ(Session.newHighScore, 0);
  EXPECT_EQ(Session.clockSeconds, 0);
  EXPECT_EQ(Players.p1Score, 0);
  EXPECT_EQ(Players.p2Score, 0);
  // A second paint therefore names player 2.
  EXPECT_STREQ(WinnerName(), Players.p2Name);
}

TEST_F(Panels, InstructionLinesFollowTheGameType) {
  EXPECT_STREQ(InstructionsFor(1).second.text, "you can in 2 minutes!");
  EXPECT_STREQ(InstructionsFor(2).first.text, "Score 21 points or more");
  EXPECT_STREQ(InstructionsFor(3).second.text, "a row as you can!");
  EXPECT_EQ(InstructionsFor(4).first.x, 20);
  EXPECT_STREQ(InstructionsFor(0).first.text, "");
}

}  // namespace
