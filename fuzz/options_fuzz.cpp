// libFuzzer target for the options file: any bytes as "Options.dat" must
// load into settings the game can play with, save back as the 115-byte
// layout with the rest of a longer file kept, and load again unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "data_folder.h"
#include "state/defaults.h"
#include "state/high_scores.h"
#include "state/players.h"
#include "state/random.h"
#include "state/settings.h"
#include "storage/high_score_file.h"
#include "storage/options_file.h"

namespace {

// What start-up has set when it reads the file.
void SetStartupDefaults() {
  SetBuiltInDefaults();
  HighScores = HighScoresRecord{};
  SeedRandom(1);
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool IsFlag(int value) { return value == 0 || value == 1; }

bool IsColour(const int colour[3]) {
  for (int c = 0; c < 3; ++c)
    if (colour[c] < 0 || colour[c] > 255) return false;
  return true;
}

// Always 20 characters with no zero byte among them.
bool IsName(const char* name) { return std::strlen(name) == 20; }

void CheckPlayable() {
  Check(IsName(Players.p1Name) && IsName(Players.p2Name));
  Check(IsColour(Players.p1Colour) && IsColour(Players.p2Colour));
  Check(IsFlag(Settings.soundEffects) && IsFlag(Settings.promptForName));
  Check(IsFlag(Settings.showShotZone) && IsFlag(Settings.backgroundPicture));
  Check(IsFlag(Settings.freezeBackground) && IsFlag(Settings.showMessage));
  int key = static_cast<unsigned char>(Settings.hideKey);
  Check(key >= kHideKeyFirst && key <= kHideKeyLast);
  Check(std::isfinite(Settings.mouseSensitivity));
  Check(Settings.mouseSensitivity >= kSensitivityMin && Settings.mouseSensitivity <= kSensitivityMax);
}

// Names the first field that differs, for the crash report. The mouse
// sensitivity is left out: the file keeps it to a tenth.
const char* DifferentField(const PlayersRecord& p, const SettingsRecord& s) {
  if (std::memcmp(p.p1Name, Players.p1Name, sizeof p.p1Name) != 0) return "p1Name";
  if (std::memcmp(p.p2Name, Players.p2Name, sizeof p.p2Name) != 0) return "p2Name";
  if (std::memcmp(p.p1Colour, Players.p1Colour, sizeof p.p1Colour) != 0) return "p1Colour";
  if (std::memcmp(p.p2Colour, Players.p2Colour, sizeof p.p2Colour) != 0) return "p2Colour";
  if (s.soundEffects != Settings.soundEffects) return "soundEffects";
  if (s.promptForName != Settings.promptForName) return "promptForName";
  if (s.hideKey != Settings.hideKey) return "hideKey";
  if (s.showShotZone != Settings.showShotZone) return "showShotZone";
  if (s.backgroundPicture != Settings.backgroundPicture) return "backgroundPicture";
  if (s.freezeBackground != Settings.freezeBackground) return "freezeBackground";
  if (s.showMessage != Settings.showMessage) return "showMessage";
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetStartupDefaults();
  WriteFuzzFile(kOptionsFileName, data, size);
  const std::string input(reinterpret_cast<const char*>(data), size);

  LoadOptions();
  CheckPlayable();
  Check(ReadFuzzFile(kOptionsFileName) == input);  // reading never writes the file
  // A file without a known version resets the high scores to a whole file.
  if (FuzzFileExists(kHighScoreFileName)) {
    HighScoresRecord fromFile;
    Check(DecodeHighScores(ReadFuzzFile(kHighScoreFileName), &fromFile) && fromFile == HighScores);
  }

  SaveOptions();
  std::string saved = ReadFuzzFile(kOptionsFileName);
  const std::string head = EncodeOptions();
  Check(head.size() == std::size_t(kOptionsFileSize));
  Check(saved.substr(0, head.size()) == head);
  Check(saved.substr(head.size()) == (size > head.size() ? input.substr(head.size()) : std::string()));

  // What was saved loads back as it was, and saves again as the same bytes.
  const PlayersRecord players = Players;
  const SettingsRecord settings = Settings;
  SetStartupDefaults();
  LoadOptions();
  if (const char* field = DifferentField(players, settings)) {
    std::fprintf(stderr, "%s differs after a save and a load\n", field);
    __builtin_trap();
  }
  Check(EncodeOptions() == head);
  return 0;
}
