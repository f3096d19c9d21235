// libFuzzer target for the high-score file: any bytes as "Serocs.dat" must
// load into well-formed tables, either the file's own (left as it is) or the
// default lists (written over the file), and the tables must save and load
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data_folder.h"
#include "state/high_scores.h"
#include "state/random.h"
#include "storage/high_score_file.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// At most 20 characters, zero bytes after the end, a sensible score and colour.
bool IsWellFormed(const HighScoreEntry& entry) {
  std::size_t length = strnlen(entry.name, sizeof entry.name);
  if (length > std::size_t(kHighScoreNameWidth)) return false;
  for (std::size_t i = length; i < sizeof entry.name; ++i)
    if (entry.name[i] != '\0') return false;
  if (entry.score < 0 || entry.score > kMaxStoredScore) return false;
  for (int c : entry.colour)
    if (c < 0 || c > 255) return false;
  return true;
}

void CheckTables() {
  for (const HighScoreEntry* table : {HighScores.clock, HighScores.to21, HighScores.inRow})
    for (int i = 0; i < kHighScoreEntries; ++i) Check(IsWellFormed(table[i]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HighScores = HighScoresRecord{};
  SeedRandom(1);
  WriteFuzzFile(kHighScoreFileName, data, size);
  const std::string input(reinterpret_cast<const char*>(data), size);

  HighScoresRecord decoded;
  const bool intact = DecodeHighScores(input.substr(0, kHighScoreFileSize), &decoded);
  LoadHighScores();
  CheckTables();
  const std::string onDisk = ReadFuzzFile(kHighScoreFileName);
  if (intact) {
    // A sound file is taken as it is and left alone.
    Check(HighScores == decoded);
    Check(onDisk == input);
  } else {
    // A damaged one gives way to the defaults; bytes past the layout stay.
    const std::string head = EncodeHighScores(HighScores);
    Check(head.size() == std::size_t(kHighScoreFileSize));
    Check(onDisk.substr(0, head.size()) == head);
    Check(onDisk.substr(head.size()) == (size > head.size() ? input.substr(head.size()) : std::string()));
  }

  const HighScoresRecord loaded = HighScores;
  SaveHighScores();
  HighScores = HighScoresRecord{};
  LoadHighScores();
  Check(HighScores == loaded);
  return 0;
}
