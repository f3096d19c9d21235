/*
 * Puts a result into the table of its game type and saves the tables, but only if it beats the
 * last entry. Both that test and the search for the place rely on the table being sorted best
 * first.
 */
#include "storage/record_high_score.h"

#include <cstring>

#include "state/high_scores.h"
#include "state/players.h"
#include "state/session.h"
#include "storage/high_score_file.h"

namespace {

// GAME TO 21 counts seconds: fewer is better.
bool Beats(int result, int score, bool lowerIsBetter) { return lowerIsBetter ? result < score : result > score; }

}  // namespace

void RecordHighScore() {
  HighScoreEntry* table = nullptr;
  switch (Session.gameType) {
    case kTwoMinClock: table = HighScores.clock; break;
    case kGameTo21: table = HighScores.to21; break;
    case kConsecutiveShots: table = HighScores.inRow; break;
    default: return;
  }
  bool lowerIsBetter = Session.gameType == kGameTo21;
  int result = Players.p1Score;
  const int last = kHighScoreEntries - 1;
  // Passing this test also bounds the search below, which stops at the last entry at the latest.
  if (!Beats(result, table[last].score, lowerIsBetter)) return;

  Session.newHighScore = 1;
  // Below every equal result already in the table.
  int position = 0;
  while (!Beats(result, table[position].score, lowerIsBetter)) ++position;
  // Works from the bottom up so that no entry is overwritten before it is copied; the old last one
  // drops out.
  for (int i = last; i > position; --i) table[i] = table[i - 1];

  HighScoreEntry& entry = table[position];
  std::memset(entry.name, 0, sizeof entry.name);
  std::memcpy(entry.name, Players.p1Name, strnlen(Players.p1Name, kHighScoreNameWidth));
  entry.score = result;
  for (int c = 0; c < 3; ++c) entry.colour[c] = Players.p1Colour[c];
  SaveHighScores();
}
