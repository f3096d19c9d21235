// The byte layout of the high-score file.
#include <cstring>
#include <string_view>

#include "state/persist.h"
#include "storage/field_codec.h"
#include "storage/high_score_file.h"

namespace {

// The width FormatInt5 writes. 30 names of 20 bytes and 30 groups of four numbers make 600 + 600 =
// 1200 bytes.
constexpr int kNumberWidth = 5;

// The order here is the order in the file, for writing and reading alike; changing it would swap
// the tables of existing files.
HighScoreEntry* TableOf(HighScoresRecord* tables, int t) {
  HighScoreEntry* all[3] = {tables->clock, tables->to21, tables->inRow};
  return all[t];
}

const HighScoreEntry* TableOf(const HighScoresRecord& tables, int t) {
  const HighScoreEntry* all[3] = {tables.clock, tables.to21, tables.inRow};
  return all[t];
}

// Overwrites the shared Persist number and text. The value must lie in 0..99999, as FormatInt5
// drops higher digits.
void AppendNumber(std::string* bytes, int value) {
  Persist.number = value;
  FormatInt5();
  bytes->append(Persist.text, kNumberWidth);
}

int ClampColour(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

}  // namespace

std::string EncodeHighScores(const HighScoresRecord& tables) {
  std::string bytes;
  bytes.reserve(kHighScoreFileSize);
  for (int t = 0; t < 3; ++t) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
      // The name, then zeros: bytes after the terminator carry no meaning.
      const char* name = TableOf(tables, t)[i].name;
      // A name of the full 20 characters is stored without a terminator.
      std::size_t length = strnlen(name, kHighScoreNameWidth);
      bytes.append(name, length);
      bytes.append(kHighScoreNameWidth - length, '\0');
    }
  }
  for (int t = 0; t < 3; ++t) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
      const HighScoreEntry& entry = TableOf(tables, t)[i];
      // A score too large for the field is kept at the largest one that fits,
      // so the file never fails its own check.
      int score = entry.score < 0 ? 0 : entry.score > kMaxStoredScore ? kMaxStoredScore : entry.score;
      // A score of 41 is stored as 533, "00533"; the largest, 7692, as 99996.
      AppendNumber(&bytes, score * kScoreGuard);
      for (int c = 0; c < 3; ++c) AppendNumber(&bytes, ClampColour(entry.colour[c]));
    }
  }
  return bytes;
}

// Names are filled in before any score is checked, so a failure leaves the record half changed:
// decode into a scratch one.
bool DecodeHighScores(const std::string& bytes, HighScoresRecord* tables) {
  if (bytes.size() < std::size_t(kHighScoreFileSize)) return false;
  std::string_view view(bytes);
  std::size_t at = 0;
  for (int t = 0; t < 3; ++t) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
      char* name = TableOf(tables, t)[i].name;
      // Clears 21 bytes, so even a 20-character name ends in a zero.
      std::memset(name, 0, kHighScoreNameWidth + 1);
      std::string_view field = view.substr(at, kHighScoreNameWidth);
      field = field.substr(0, field.find('\0'));
      std::memcpy(name, field.data(), field.size());
      at += kHighScoreNameWidth;
    }
  }
  for (int t = 0; t < 3; ++t) {
    for (int i = 0; i < kHighScoreEntries; ++i) {
      HighScoreEntry& entry = TableOf(tables, t)[i];
      std::string_view guarded = view.substr(at, kNumberWidth);
      at += kNumberWidth;
      // Must come before parsing: a field without a number parses as 0, which would pass the
      // guard.
      if (!IsWholeNumberField(guarded)) return false;
      int value = ParseIntField(guarded);
      if (value % kScoreGuard != 0) return false;
      entry.score = value / kScoreGuard;
      for (int c = 0; c < 3; ++c) {
        // Colours carry no guard: unreadable ones become 0, and "00300" becomes 255.
        entry.colour[c] = ClampColour(ParseIntField(view.substr(at, kNumberWidth)));
        at += kNumberWidth;
      }
    }
  }
  return true;
}
