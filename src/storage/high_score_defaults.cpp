#include "storage/high_score_defaults.h"

#include <cstring>

#include "app/random.h"
#include "state/high_scores.h"

namespace {

struct DefaultEntry {
  const char* name;
  int score;
  int colour[3];
};

constexpr int kNamedEntries = 5;

const DefaultEntry kClock[kNamedEntries] = {
    {"Rim Rocket          ", 41, {255, 55, 55}},  {"Swish Machine", 31, {255, 55, 255}},
    {"Rookie", 23, {155, 155, 55}},               {"Brick Layer", 14, {255, 55, 55}},
    {"Net Ghost", 11, {155, 155, 155}},
};
const DefaultEntry kTo21[kNamedEntries] = {
    {"Fast Break          ", 56, {55, 255, 55}}, {"Hoop Hound", 66, {255, 255, 55}},
    {"Dunk Tank", 83, {255, 255, 255}},          {"Zig Zag", 98, {55, 255, 55}},
    {"Slow Poke", 115, {155, 255, 55}},
};
const DefaultEntry kInRow[kNamedEntries] = {
    {"..STREAKER..        ", 9, {55, 55, 255}}, {"Iron Wrist", 8, {55, 255, 255}},
    {"Buzzer Beater", 8, {55, 255, 255}},       {"Glass Cleaner", 8, {55, 55, 255}},
    {"Lucky Bounce", 3, {255, 55, 155}},
};

void SetEntry(HighScoreEntry* entry, const char* name, int score, const int colour[3]) {
  std::memset(entry->name, 0, sizeof entry->name);
  std::strncpy(entry->name, name, sizeof entry->name - 1);
  entry->score = score;
  for (int c = 0; c < 3; ++c) entry->colour[c] = colour[c];
}

void FillTable(HighScoreEntry* table, const DefaultEntry* named, int anonymousScore) {
  for (int i = 0; i < kNamedEntries; ++i) SetEntry(&table[i], named[i].name, named[i].score, named[i].colour);
  for (int i = kNamedEntries; i < kHighScoreEntries; ++i) {
    int colour[3] = {RandomNumber() % 255, RandomNumber() % 255, RandomNumber() % 255};
    SetEntry(&table[i], "Anonymous", anonymousScore, colour);
  }
}

}  // namespace

void FillDefaultHighScores() {
  FillTable(HighScores.clock, kClock, 5);
  FillTable(HighScores.to21, kTo21, 600);
  FillTable(HighScores.inRow, kInRow, 2);
}
