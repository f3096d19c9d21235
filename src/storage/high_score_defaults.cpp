#include "storage/high_score_defaults.h"

#include <cmath>
#include <cstring>

#include "state/high_scores.h"
#include "state/random.h"

namespace {

struct DefaultEntry {
  const char* name;
  int score;
  int colour[3];
};

constexpr int kNamedEntries = 5;

const DefaultEntry kClock[kNamedEntries] = {
    {"Rim Rocket          ", 41, {255, 55, 55}}, {"Swish Machine", 31, {255, 55, 255}}, {"Rookie", 23, {155, 155, 55}},
    {"Brick Layer", 14, {255, 55, 55}},          {"Net Ghost", 11, {155, 155, 155}},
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

double LinearLight(int component) {
  const double s = component / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double Luminance(const int colour[3]) {
  return 0.2126 * LinearLight(colour[0]) + 0.7152 * LinearLight(colour[1]) + 0.0722 * LinearLight(colour[2]);
}

// Names are shown on the view's black panel and on the off-white menu
// panels: a colour reads on both when its luminance stays in the middle band
// (contrast of at least 3 to either).
constexpr double kDarkest = 0.11, kLightest = 0.28;

// A random colour (three draws, 0..254 each) moved into the readable band:
// too dark ones are mixed with white, too light ones with black, each only
// as far as needed, so the hue stays random.
void RandomReadableColour(int colour[3]) {
  for (int c = 0; c < 3; ++c) colour[c] = RandomNumber() % 255;
  const int drawn[3] = {colour[0], colour[1], colour[2]};
  const bool dark = Luminance(drawn) < kDarkest;
  for (int step = 1; step <= 64; ++step) {
    const double l = Luminance(colour);
    if (l >= kDarkest && l <= kLightest) return;
    for (int c = 0; c < 3; ++c)
      colour[c] = dark ? drawn[c] + (254 - drawn[c]) * step / 64 : drawn[c] * (64 - step) / 64;
  }
}

void FillTable(HighScoreEntry* table, const DefaultEntry* named, int anonymousScore) {
  for (int i = 0; i < kNamedEntries; ++i) SetEntry(&table[i], named[i].name, named[i].score, named[i].colour);
  for (int i = kNamedEntries; i < kHighScoreEntries; ++i) {
    int colour[3];
    RandomReadableColour(colour);
    SetEntry(&table[i], "Anonymous", anonymousScore, colour);
  }
}

}  // namespace

void FillDefaultHighScores() {
  FillTable(HighScores.clock, kClock, 5);
  FillTable(HighScores.to21, kTo21, 600);
  FillTable(HighScores.inRow, kInRow, 2);
}
