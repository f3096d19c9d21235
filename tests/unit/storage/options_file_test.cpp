/*
 * Checks the 115-byte options file: its exact layout, the round trip through the global Players
 * and Settings, and what a load makes of short, older, edited or unwritable files. Tests put a
 * file in place, set the globals to something else, load, and compare the globals, or they save
 * and compare the bytes. A load can also reset the high-score file, so several tests keep a marked
 * copy of that and check whether it changed. Failed saves leave the old file and the values in
 * memory as they were.
 */
#include "storage/options_file.h"

#include <cstring>
#include <string>

#include "state/defaults.h"
#include "storage/high_score_defaults.h"
#include "storage/high_score_file.h"
#include "storage_fixture.h"

namespace {

// All of these but the background picture differ from the built-in defaults, so a field that was
// not read shows up. The colour parts differ from one another, which would expose a swap.
void SetCustomValues() {
  std::strcpy(Players.p1Name, "Alice Hoops         ");
  std::strcpy(Players.p2Name, "Bob                 ");
  Players.p1Colour[0] = 255, Players.p1Colour[1] = 0, Players.p1Colour[2] = 7;
  Players.p2Colour[0] = 12, Players.p2Colour[1] = 34, Players.p2Colour[2] = 56;
  Settings.soundEffects = 0;
  Settings.promptForName = 0;
  Settings.hideKey = 'Z';
  Settings.mouseSensitivity = 4.67f;
  Settings.showShotZone = 0;
  Settings.backgroundPicture = 1;
  Settings.freezeBackground = 1;
  Settings.showMessage = 0;
}

// One literal per field.
const std::string kDefaultFile = std::string(
    " 3.07"
    "Player 1            "
    "00100"
    "00220"
    "00100"
    "Player 2            "
    "00100"
    "00220"
    "00100"
    "00001"
    "00001"
    "h\0\0\0\0"
    "007.0"
    "00001"
    "00001"
    "00000"
    "00001",
    115);

// By offset: the version at 0, the first name at 5 and its colour at 25, the second name at 40 and
// its colour at 60, sound at 75, the name prompt at 80, the hide key at 85, the sensitivity at 90
// and four switches from 95. The length is given because the zero bytes after the key would
// otherwise end the string.
const std::string kCustomFile = std::string(
    " 3.07"
    "Alice Hoops         "
    "00255"
    "00000"
    "00007"
    "Bob                 "
    "00012"
    "00034"
    "00056"
    "00000"
    "00000"
    "Z\0\0\0\0"
    "004.6"
    "00000"
    "00001"
    "00001"
    "00000",
    115);

class OptionsFile : public StorageTest {
 protected:
  // The options are globals that outlive a test, so each one starts by putting the defaults back.
  void SetUp() override {
    StorageTest::SetUp();
    SetBuiltInDefaults();
  }

  // A high-score file that a reset to the defaults would change.
  std::string WriteOwnHighScores() {
    FillDefaultHighScores();
    // The default score here is 41, so 77 makes a reset visible both in memory and in the bytes.
    HighScores.clock[0].score = 77;
    std::string bytes = EncodeHighScores(HighScores);
    WriteBytes(kHighScoreFileName, bytes);
    return bytes;
  }

  // Expects 4.6, not the 4.67 that SetCustomValues stores, because the file keeps one decimal and
  // cuts the rest. That way it fits both a saved file and the literal one.
  void ExpectCustomValuesRead() {
    EXPECT_STREQ(Players.p1Name, "Alice Hoops         ");
    EXPECT_STREQ(Players.p2Name, "Bob                 ");
    EXPECT_EQ(Players.p1Colour[0], 255);
    EXPECT_EQ(Players.p1Colour[2], 7);
    EXPECT_EQ(Players.p2Colour[1], 34);
    EXPECT_EQ(Settings.soundEffects, 0);
    EXPECT_EQ(Settings.promptForName, 0);
    EXPECT_EQ(Settings.hideKey, 'Z');
    EXPECT_EQ(Settings.mouseSensitivity, 4.6f);
    EXPECT_EQ(Settings.showShotZone, 0);
    EXPECT_EQ(Settings.backgroundPicture, 1);
    EXPECT_EQ(Settings.freezeBackground, 1);
    EXPECT_EQ(Settings.showMessage, 0);
  }
};

TEST_F(OptionsFile, ByteLayout) {
  ASSERT_EQ(kDefaultFile.size(), 115u);
  EXPECT_EQ(EncodeOptions(), kDefaultFile);
  SetCustomValues();
  EXPECT_EQ(EncodeOptions(), kCustomFile);
}

// The missing file is created by the load, with the defaults already in memory.
TEST_F(OptionsFile, FirstRunWritesTheBuiltInDefaults) {
  LoadOptions();
  EXPECT_EQ(ReadBytes(kOptionsFileName), kDefaultFile);
  EXPECT_EQ(EncodeOptions(), kDefaultFile);
  EXPECT_TRUE(NoTemporaryFiles());
  EXPECT_FALSE(Exists(kHighScoreFileName));  // the high-score file is not touched
}

TEST_F(OptionsFile, SavedOptionsLoadBack) {
  SetCustomValues();
  SaveOptions();
  EXPECT_EQ(ReadBytes(kOptionsFileName), kCustomFile);
  // Back to the defaults, so that the custom values can only come from the file.
  SetBuiltInDefaults();
  LoadOptions();
  ExpectCustomValuesRead();
}

// Only the version field differs. The other fields are read from the same places, and the high
// scores are not reset.
TEST_F(OptionsFile, OlderVersionIsReadTheSameWay) {
  std::string scores = WriteOwnHighScores();
  std::string file = kCustomFile;
  file.replace(0, 5, " 2.11");
  WriteBytes(kOptionsFileName, file);
  LoadOptions();
  ExpectCustomValuesRead();
  EXPECT_EQ(ReadBytes(kHighScoreFileName), scores);
}

// Without its first five bytes the file begins with the first name, so every field lies five bytes
// earlier and must still be read correctly. Such a file also causes the high-score file to be
// written afresh with the default lists.
TEST_F(OptionsFile, FileWithoutVersionResetsTheHighScores) {
  std::string scores = WriteOwnHighScores();
  WriteBytes(kOptionsFileName, kCustomFile.substr(5));
  LoadOptions();
  ExpectCustomValuesRead();
  EXPECT_NE(ReadBytes(kHighScoreFileName), scores);
  EXPECT_EQ(HighScores.clock[0].score, 41);
  EXPECT_EQ(ReadBytes(kHighScoreFileName), EncodeHighScores(HighScores));
}

// One rule for every short file: a file that ends before the mouse
// sensitivity is cut short, and everything it does not hold keeps its
// default; one that holds the sensitivity is of an older, shorter layout,
// and the switches it ends before are off.
TEST_F(OptionsFile, ShortFilesKeepTheDefaultsOfWhatIsMissing) {
  // Each flag says whether the file holds that field whole: the first name needs 25 bytes, its red
  // part 30, the second name 60, sound 80 and the sensitivity 95. With 27 bytes the name is used
  // but the cut-off colour is not.
  struct Case {
    std::size_t length;
    bool p1Name, p1Colour, p2Name, sound, sensitivity;
  } cases[] = {
      {115, true, true, true, true, true},
      {105, true, true, true, true, true},  // ends before the help-panel switch
      {95, true, true, true, true, true},   // ends after the sensitivity
      {92, true, true, true, true, false},
      {80, true, true, true, true, false},
      {50, true, true, false, false, false},
      {27, true, false, false, false, false},
      {15, false, false, false, false, false},
      {5, false, false, false, false, false},
      {4, false, false, false, false, false},
      {0, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    SetBuiltInDefaults();
    WriteBytes(kOptionsFileName, kCustomFile.substr(0, c.length));
    LoadOptions();
    EXPECT_STREQ(Players.p1Name, c.p1Name ? "Alice Hoops         " : "Player 1            ");
    EXPECT_EQ(Players.p1Colour[0], c.p1Colour ? 255 : 100);
    EXPECT_STREQ(Players.p2Name, c.p2Name ? "Bob                 " : "Player 2            ");
    EXPECT_EQ(Settings.soundEffects, c.sound ? 0 : 1);
    EXPECT_EQ(Settings.mouseSensitivity, c.sensitivity ? 4.6f : 7.0f);
    // A switch ending at byte `end`: the file's value when it holds it, off
    // in an older file that ends before it, else the default.
    auto expected = [&c](std::size_t end, int inFile, int builtIn) {
      // With 92 bytes the sensitivity is cut, so the background picture keeps its default of 1.
      // With 95 bytes the sensitivity is there and the picture is not, so the picture is off.
      if (!c.sensitivity) return builtIn;
      return c.length >= end ? inFile : 0;
    };
    EXPECT_EQ(Settings.showShotZone, expected(100, 0, 1));
    EXPECT_EQ(Settings.backgroundPicture, expected(105, 1, 1));
    EXPECT_EQ(Settings.freezeBackground, expected(110, 1, 0));
    EXPECT_EQ(Settings.showMessage, expected(115, 0, 1));
  }
}

// The last case is a whole version with nothing behind it. None of the three may be taken for a
// file without a version, since that would reset the high scores.
TEST_F(OptionsFile, FilesTooShortForAVersionAreIgnored) {
  std::string scores = WriteOwnHighScores();
  for (const char* bytes : {"", "3.0", " 3.07"}) {
    WriteBytes(kOptionsFileName, bytes);
    LoadOptions();
    EXPECT_EQ(EncodeOptions(), kDefaultFile) << '"' << bytes << '"';
    EXPECT_EQ(ReadBytes(kHighScoreFileName), scores);
  }
}

// The accepted range is 2.0 to 8.0 with both ends included. The default of 7.0 replaces anything
// else, including nan, which an ordinary pair of less-than and greater-than tests would let
// through.
TEST_F(OptionsFile, UnusableSensitivityFallsBackToTheDefault) {
  struct Case {
    const char* field;
    float value;
  } cases[] = {
      {"002.0", 2.0f}, {"008.0", 8.0f}, {"005.5", 5.5f}, {"  nan", 7.0f}, {"  inf", 7.0f}, {"-inf0", 7.0f},
      {"009.0", 7.0f}, {"001.9", 7.0f}, {"abcde", 7.0f}, {"-07.0", 7.0f}, {"1e300", 7.0f},
  };
  for (const Case& c : cases) {
    std::string file = kCustomFile;
    file.replace(90, 5, c.field);
    WriteBytes(kOptionsFileName, file);
    // Neither the default nor a value in the table, so a 7.0 afterwards was set by the load and
    // not left over.
    Settings.mouseSensitivity = 3.0f;
    LoadOptions();
    EXPECT_EQ(Settings.mouseSensitivity, c.value) << c.field;
  }
}

TEST_F(OptionsFile, EveryAcceptedHideKeySurvivesARoundTrip) {
  for (int key = 32; key <= 176; ++key) {
    Settings.hideKey = char(key);
    SaveOptions();
    Settings.hideKey = 'h';
    LoadOptions();
    // Where char is signed, codes above 127 are negative (176 becomes -80), so the comparison goes
    // through unsigned char.
    EXPECT_EQ(static_cast<unsigned char>(Settings.hideKey), key);
  }
}

// Each damaged field is repaired by itself and the file is not rejected as a whole: 999 becomes
// 255, -5 becomes 0, the switch value 2 becomes 1, and the unusable key gives way to the default
// h.
TEST_F(OptionsFile, HandEditedFieldsGiveUsableValues) {
  std::string file = kCustomFile;
  file[85] = '\n';                                                         // not a key the menu accepts
  // The length of 6 keeps both zero bytes; with 14 blanks the field is again 20 long. On loading
  // each zero byte turns into a blank, so the name does not end after Al.
  file.replace(5, 20, std::string("Al\0ce\0", 6) + std::string(14, ' '));  // zero bytes in a name
  file.replace(25, 5, "00999");                                            // colour above 255
  file.replace(30, 5, "-0005");                                            // colour below 0
  file.replace(75, 5, "00002");                                            // a switch that is neither 0 nor 1
  WriteBytes(kOptionsFileName, file);
  LoadOptions();
  EXPECT_EQ(Settings.hideKey, 'h');
  EXPECT_EQ(std::string(Players.p1Name), "Al ce" + std::string(15, ' '));
  EXPECT_EQ(Players.p1Colour[0], 255);
  EXPECT_EQ(Players.p1Colour[1], 0);
  EXPECT_EQ(Settings.soundEffects, 1);
}

// Names are filled up with blanks here, not with zero bytes as in the high-score file, which keeps
// the fields after them in place.
TEST_F(OptionsFile, ShortNameInMemoryIsSavedPadded) {
  std::strcpy(Players.p1Name, "Al");
  SaveOptions();
  EXPECT_EQ(ReadBytes(kOptionsFileName).substr(5, 20), "Al                  ");
}

// The save replaces the 115 bytes of the layout and leaves a longer file's tail alone.
TEST_F(OptionsFile, BytesAfterTheLayoutAreKept) {
  WriteBytes(kOptionsFileName, kDefaultFile + "kept tail");
  SetCustomValues();
  SaveOptions();
  EXPECT_EQ(ReadBytes(kOptionsFileName), kCustomFile + "kept tail");
}

TEST_F(OptionsFile, FailedSaveLeavesTheOldFileWhole) {
  WriteBytes(kOptionsFileName, kDefaultFile);
  BlockWrites();
  SetCustomValues();
  SaveOptions();
  EXPECT_EQ(ReadBytes(kOptionsFileName), kDefaultFile);
  EXPECT_EQ(Settings.hideKey, 'Z');
  EXPECT_FALSE(ErrorMessageShown());  // nothing is drawn for the options file
}

// The load finds no file and cannot create one, and the defaults in memory must come through
// unchanged.
TEST_F(OptionsFile, FirstRunThatCannotWriteKeepsTheDefaults) {
  BlockWrites();
  LoadOptions();
  EXPECT_FALSE(Exists(kOptionsFileName));
  EXPECT_EQ(EncodeOptions(), kDefaultFile);
}

// With no folder there is nothing to load and nowhere to save, and neither call may disturb the
// values in memory.
TEST_F(OptionsFile, NoDataFolder) {
  UseHome("");
  LoadOptions();
  EXPECT_EQ(EncodeOptions(), kDefaultFile);
  SetCustomValues();
  SaveOptions();
  EXPECT_EQ(Settings.hideKey, 'Z');
}

// Reading needs no write access to the folder, so the load succeeds; the save cannot make its
// temporary file and must leave the stored options alone.
TEST_F(OptionsFile, ReadOnlyFolder) {
  WriteBytes(kOptionsFileName, kCustomFile);
  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (std::ofstream(PathOf("probe")).is_open()) GTEST_SKIP() << "permissions do not bind this user";
  LoadOptions();
  ExpectCustomValuesRead();
  // Memory now differs from the file, so a save that got through would change the bytes compared
  // below.
  SetBuiltInDefaults();
  SaveOptions();
  EXPECT_EQ(ReadBytes(kOptionsFileName), kCustomFile);
}

}  // namespace
