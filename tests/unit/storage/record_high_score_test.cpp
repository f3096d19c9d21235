/*
 * Checks how a finished game's result enters the ten-entry high-score lists: at which position,
 * what is pushed down and what reaches the file. Each test sets the shared HighScores, Session and
 * Players records, calls RecordHighScore and compares the lists with a copy. More points win in
 * two of the lists and fewer seconds in GAME TO 21; a result equal to an entry goes below it.
 */
#include "storage/record_high_score.h"

#include <cstring>
#include <string>

#include "storage/high_score_defaults.h"
#include "storage/high_score_file.h"
#include "storage_fixture.h"

namespace {

using RecordHighScoreTest = StorageTest;

// Null for game types that keep no list, such as 0 and 4 in the cases below; those expect -1 and
// leave the loop before a table is asked for.
HighScoreEntry* TableFor(HighScoresRecord* tables, int gameType) {
  switch (gameType) {
    case kTwoMinClock: return tables->clock;
    case kGameTo21: return tables->to21;
    case kConsecutiveShots: return tables->inRow;
    default: return nullptr;
  }
}

TEST_F(RecordHighScoreTest, PlacesResultsAgainstTheDefaultLists) {
  struct Case {
    const char* what;
    int gameType;
    int result;
    int position;  // -1: not recorded
  } cases[] = {
      {"2 MIN CLOCK equal to entry 9", 1, 5, -1},
      {"2 MIN CLOCK one more than entry 9", 1, 6, 5},
      {"2 MIN CLOCK equal to entry 3 goes below it", 1, 14, 4},
      {"2 MIN CLOCK beating entry 0", 1, 42, 0},
      {"2 MIN CLOCK equal to entry 0", 1, 41, 1},
      {"GAME TO 21 in 600 seconds", 2, 600, -1},
      {"GAME TO 21 in 599 seconds", 2, 599, 5},
      {"GAME TO 21 equal to the best time", 2, 56, 1},
      {"GAME TO 21 faster than the best", 2, 55, 0},
      {"GAME TO 21 slower than the slowest named", 2, 116, 5},
      {"CONSECUTIVE SHOTS equal to entry 9", 3, 2, -1},
      {"CONSECUTIVE SHOTS equal to entry 4", 3, 3, 5},
      {"CONSECUTIVE SHOTS below three equal entries", 3, 8, 4},
      {"CONSECUTIVE SHOTS beating entry 0", 3, 10, 0},
      {"free play", 0, 100, -1},
      {"2 PLAYER", 4, 100, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A file saved by an earlier case would make the Exists check fail for a result that must not
    // be recorded.
    std::filesystem::remove(PathOf(kHighScoreFileName));
    FillDefaultHighScores();
    HighScoresRecord before = HighScores;
    Session.gameType = c.gameType;
    // Cleared for each case, since a recorded result leaves it at 1.
    Session.newHighScore = 0;
    Players.p1Score = c.result;
    std::strcpy(Players.p1Name, "Shooter             ");
    Players.p1Colour[0] = 10, Players.p1Colour[1] = 20, Players.p1Colour[2] = 30;

    RecordHighScore();

    if (c.position < 0) {
      EXPECT_TRUE(HighScores == before);
      EXPECT_EQ(Session.newHighScore, 0);
      EXPECT_FALSE(Exists(kHighScoreFileName));
      continue;
    }
    EXPECT_EQ(Session.newHighScore, 1);
    HighScoresRecord expected = before;
    HighScoreEntry* table = TableFor(&expected, c.gameType);
    // Runs from the bottom up so that an entry is copied before it is overwritten: for position 5,
    // entries 9 to 6 take 8 to 5 and the old entry 9 is lost.
    for (int i = 9; i > c.position; --i) table[i] = table[i - 1];
    HighScoreEntry& entry = table[c.position];
    // The slot still holds the entry that was just copied down, so its name is zeroed to the end
    // before the new one goes in.
    std::memset(entry.name, 0, sizeof entry.name);
    std::strcpy(entry.name, "Shooter             ");
    entry.score = c.result;
    entry.colour[0] = 10, entry.colour[1] = 20, entry.colour[2] = 30;
    EXPECT_TRUE(HighScores == expected);
    EXPECT_EQ(ReadBytes(kHighScoreFileName), EncodeHighScores(expected));
  }
}

TEST_F(RecordHighScoreTest, BeatingEntryZeroDropsEntryNine) {
  FillDefaultHighScores();
  HighScoresRecord before = HighScores;
  Session.gameType = kTwoMinClock;
  Players.p1Score = 50;
  std::strcpy(Players.p1Name, "Player 1            ");
  RecordHighScore();
  for (int i = 1; i < 10; ++i) {
    EXPECT_TRUE(HighScores.clock[i] == before.clock[i - 1]) << i;
  }
  EXPECT_STREQ(HighScores.clock[0].name, "Player 1            ");
  // The other tables are untouched.
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(HighScores.to21[i] == before.to21[i]);
    EXPECT_TRUE(HighScores.inRow[i] == before.inRow[i]);
  }
}

TEST_F(RecordHighScoreTest, ResultSurvivesARestart) {
  LoadHighScores();
  Session.gameType = kConsecutiveShots;
  Players.p1Score = 12;
  std::strcpy(Players.p1Name, "Streaky             ");
  RecordHighScore();
  HighScoresRecord recorded = HighScores;
  // Emptied in memory, so that a match after the second load must come from the file.
  HighScores = HighScoresRecord{};
  LoadHighScores();
  EXPECT_TRUE(HighScores == recorded);
  EXPECT_EQ(HighScores.inRow[0].score, 12);
}

}  // namespace
