// The three local high-score tables, ten entries each, entry 0 the best.
#pragma once

struct HighScoreEntry {
  char name[21] = {};  // at most 20 characters, zero-terminated, zeros after the end
  int score = 0;       // points, seconds or baskets, by table
  int colour[3] = {};  // name colour R, G, B, 0..255
  bool operator==(const HighScoreEntry&) const = default;
};

constexpr int kHighScoreEntries = 10;

struct HighScoresRecord {
  HighScoreEntry clock[kHighScoreEntries];  // 2 MIN CLOCK: points, higher is better
  HighScoreEntry to21[kHighScoreEntries];   // GAME TO 21: seconds, lower is better
  HighScoreEntry inRow[kHighScoreEntries];  // CONSECUTIVE SHOTS: baskets in a row, higher is better
  bool operator==(const HighScoresRecord&) const = default;
};
extern HighScoresRecord HighScores;
