// The high-score file "Serocs.dat" in the data folder: 1200 bytes of
// fixed-width fields, 30 names then 30 groups of guarded score and colour.
#pragma once

#include <string>

#include "state/high_scores.h"

constexpr const char* kHighScoreFileName = "Serocs.dat";
constexpr int kHighScoreFileSize = 1200;
constexpr int kHighScoreNameWidth = 20;
// Scores are stored multiplied by this guard; a stored number that is not a
// multiple of it marks a damaged or hand-edited file. 13 is prime and above
// 9, so no change of a single digit keeps a number a multiple of it.
constexpr int kScoreGuard = 13;
// The largest score whose guarded form fits in five digits.
constexpr int kMaxStoredScore = 99999 / kScoreGuard;

// The tables in file form and back. Decoding fails (leaving *tables
// unspecified) for a short file or a guarded score that is not five digits
// or not a multiple of the guard.
std::string EncodeHighScores(const HighScoresRecord& tables);
bool DecodeHighScores(const std::string& bytes, HighScoresRecord* tables);

// Reads the file into HighScores. A missing, short or damaged file is
// replaced by the default lists. Called at start-up after the options.
void LoadHighScores();
// Writes HighScores to the file. When it cannot be written the tables stay
// as they are in memory and "Could not open File" is shown.
void SaveHighScores();
// Fills HighScores with the default lists, writes them and reads them back.
// Called for a missing or damaged file, for an options file of the old
// layout, and by the Reset of the high-score view.
void WriteDefaultHighScores();
