// The byte layout of the options file.
#include <cmath>
#include <cstring>
#include <string_view>

#include "state/defaults.h"
#include "state/persist.h"
#include "state/players.h"
#include "state/settings.h"
#include "storage/field_codec.h"
#include "storage/high_score_file.h"
#include "storage/options_file.h"

namespace {

constexpr int kFieldWidth = 5;
constexpr int kNameWidth = 20;

void AppendConverted(std::string* bytes) { bytes->append(Persist.text, kFieldWidth); }

void AppendInt(std::string* bytes, int value) {
  Persist.number = value;
  FormatInt5();
  AppendConverted(bytes);
}

// A name is always 20 characters: a shorter one is padded with blanks.
void AppendName(std::string* bytes, const char* name) {
  std::size_t length = strnlen(name, kNameWidth);
  bytes->append(name, length);
  bytes->append(kNameWidth - length, ' ');
}

// Reads the fields one after another; a field that the file does not hold
// whole is not taken, and neither is any field after it.
struct FieldReader {
  std::string_view bytes;
  std::size_t at = 0;
  bool ended = false;
};

bool TakeField(FieldReader* reader, std::size_t width, std::string_view* field) {
  if (reader->ended || reader->bytes.size() - reader->at < width) {
    reader->ended = true;
    return false;
  }
  *field = reader->bytes.substr(reader->at, width);
  reader->at += width;
  return true;
}

void ReadName(FieldReader* reader, char* name) {
  std::string_view field;
  if (!TakeField(reader, kNameWidth, &field)) return;
  // A zero byte would cut the name short; it reads as a blank.
  for (int i = 0; i < kNameWidth; ++i) name[i] = field[i] == '\0' ? ' ' : field[i];
  name[kNameWidth] = '\0';
}

void ReadColour(FieldReader* reader, int colour[3]) {
  for (int c = 0; c < 3; ++c) {
    std::string_view field;
    if (!TakeField(reader, kFieldWidth, &field)) return;
    int value = ParseIntField(field);
    colour[c] = value < 0 ? 0 : value > 255 ? 255 : value;
  }
}

int AsFlag(int value) { return value != 0 ? 1 : 0; }

void ReadFlag(FieldReader* reader, int* flag) {
  std::string_view field;
  if (TakeField(reader, kFieldWidth, &field)) *flag = AsFlag(ParseIntField(field));
}

// The last four switches came after the others in a later layout: in a file
// of the older layout they are off. A field cut short by the end of the file
// is read as far as it goes.
void ReadTrailingFlag(FieldReader* reader, int* flag) {
  std::size_t left = reader->ended ? 0 : reader->bytes.size() - reader->at;
  if (left == 0) {
    *flag = 0;
    reader->ended = true;
    return;
  }
  std::size_t width = left < std::size_t(kFieldWidth) ? left : std::size_t(kFieldWidth);
  *flag = AsFlag(ParseIntField(reader->bytes.substr(reader->at, width)));
  reader->at += width;
}

}  // namespace

std::string EncodeOptions() {
  std::string bytes;
  bytes.reserve(kOptionsFileSize);
  Persist.real = kOptionsVersion;
  FormatVersion5();
  AppendConverted(&bytes);
  AppendName(&bytes, Players.p1Name);
  for (int c = 0; c < 3; ++c) AppendInt(&bytes, Players.p1Colour[c]);
  AppendName(&bytes, Players.p2Name);
  for (int c = 0; c < 3; ++c) AppendInt(&bytes, Players.p2Colour[c]);
  AppendInt(&bytes, Settings.soundEffects);
  AppendInt(&bytes, Settings.promptForName);
  bytes.push_back(Settings.hideKey);
  bytes.append(4, '\0');
  Persist.real = Settings.mouseSensitivity;
  FormatReal5();
  AppendConverted(&bytes);
  AppendInt(&bytes, Settings.showShotZone);
  AppendInt(&bytes, Settings.backgroundPicture);
  AppendInt(&bytes, Settings.freezeBackground);
  AppendInt(&bytes, Settings.showMessage);
  return bytes;
}

void DecodeOptions(const std::string& bytes) {
  FieldReader reader{bytes};
  std::string_view field;
  if (!TakeField(&reader, kFieldWidth, &field)) return;
  float version = ParseRealField(field);
  if (version != kOptionsVersion && version != kOptionsLayoutVersion && version != kOptionsVersionOld) {
    // The earliest layout had no version field and its own high-score file.
    WriteDefaultHighScores();
    LoadHighScores();
    reader.at = 0;
  }

  ReadName(&reader, Players.p1Name);
  ReadColour(&reader, Players.p1Colour);
  ReadName(&reader, Players.p2Name);
  ReadColour(&reader, Players.p2Colour);
  ReadFlag(&reader, &Settings.soundEffects);
  ReadFlag(&reader, &Settings.promptForName);
  if (TakeField(&reader, kFieldWidth, &field)) {
    int key = static_cast<unsigned char>(field[0]);
    if (key >= kHideKeyFirst && key <= kHideKeyLast) Settings.hideKey = char(key);
  }
  if (TakeField(&reader, kFieldWidth, &field)) {
    // Anything but a sensible number would launch the ball at an undefined speed.
    float sensitivity = ParseRealField(field);
    bool usable = std::isfinite(sensitivity) && sensitivity >= kSensitivityMin && sensitivity <= kSensitivityMax;
    Settings.mouseSensitivity = usable ? sensitivity : kSensitivityDefault;
  }
  // A file that ends before the switches is cut short, not of the older
  // layout: the switches keep their defaults like every field it lacks.
  if (reader.ended) return;
  ReadTrailingFlag(&reader, &Settings.showShotZone);
  ReadTrailingFlag(&reader, &Settings.backgroundPicture);
  ReadTrailingFlag(&reader, &Settings.freezeBackground);
  ReadTrailingFlag(&reader, &Settings.showMessage);
}
