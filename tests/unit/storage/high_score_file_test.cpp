/*
 * Checks the high-score file from both sides: the exact bytes that are written, and the tables
 * that come back from good, damaged, edited or unwritable files. Saving and loading both work on
 * the global HighScores, so tests change or clear it between the two calls to prove that the
 * values came from disk. A load that finds no usable file fills in the default lists and tries to
 * write them. A failed write must leave the tables in memory and the old file as they were, and
 * shows an error message.
 */
#include "storage/high_score_file.h"

#include <cstring>
#include <string>

#include "storage/high_score_defaults.h"
#include "storage_fixture.h"

namespace {

using HighScoreFile = StorageTest;

// The default lists with fixed colours on the "Anonymous" rows.
HighScoresRecord KnownTables() {
  // FillDefaultHighScores writes into the global, so its contents are set aside and put back; a
  // caller's tables survive the call. The random colours are then replaced by fixed ones of one,
  // two and three digits, which makes every call return the same record.
  HighScoresRecord saved = HighScores;
  FillDefaultHighScores();
  HighScoresRecord tables = HighScores;
  HighScores = saved;
  for (HighScoreEntry* table : {tables.clock, tables.to21, tables.inRow}) {
    for (int i = 5; i < 10; ++i) {
      table[i].colour[0] = 1;
      table[i].colour[1] = 20;
      table[i].colour[2] = 254;
    }
  }
  return tables;
}

// Samples rows from all three tables, including last ones. Colours are left out because those of
// the Anonymous rows differ from one fill to the next.
bool HoldsDefaultLists(const HighScoresRecord& tables) {
  return std::strcmp(tables.clock[0].name, "Rim Rocket          ") == 0 && tables.clock[0].score == 41 &&
         tables.to21[9].score == 600 && tables.inRow[4].score == 3 &&
         std::strcmp(tables.inRow[9].name, "Anonymous") == 0;
}

// The first name of each list is padded with blanks to twenty characters and the others are not,
// so the names are compared exactly.
TEST_F(HighScoreFile, DefaultLists) {
  FillDefaultHighScores();
  struct Row {
    const HighScoreEntry& entry;
    const char* name;
    int score, r, g, b;
  } rows[] = {
      {HighScores.clock[0], "Rim Rocket          ", 41, 255, 55, 55},
      {HighScores.clock[1], "Swish Machine", 31, 255, 55, 255},
      {HighScores.clock[2], "Rookie", 23, 155, 155, 55},
      {HighScores.clock[3], "Brick Layer", 14, 255, 55, 55},
      {HighScores.clock[4], "Net Ghost", 11, 155, 155, 155},
      {HighScores.to21[0], "Fast Break          ", 56, 55, 255, 55},
      {HighScores.to21[1], "Hoop Hound", 66, 255, 255, 55},
      {HighScores.to21[2], "Dunk Tank", 83, 255, 255, 255},
      {HighScores.to21[3], "Zig Zag", 98, 55, 255, 55},
      {HighScores.to21[4], "Slow Poke", 115, 155, 255, 55},
      {HighScores.inRow[0], "..STREAKER..        ", 9, 55, 55, 255},
      {HighScores.inRow[1], "Iron Wrist", 8, 55, 255, 255},
      {HighScores.inRow[2], "Buzzer Beater", 8, 55, 255, 255},
      {HighScores.inRow[3], "Glass Cleaner", 8, 55, 55, 255},
      {HighScores.inRow[4], "Lucky Bounce", 3, 255, 55, 155},
  };
  for (const Row& row : rows) {
    EXPECT_STREQ(row.entry.name, row.name);
    EXPECT_EQ(row.entry.score, row.score) << row.name;
    EXPECT_EQ(row.entry.colour[0], row.r) << row.name;
    EXPECT_EQ(row.entry.colour[1], row.g) << row.name;
    EXPECT_EQ(row.entry.colour[2], row.b) << row.name;
  }
  // The filler rows rank last. Scores in to21 rise down the list, from 56 to 115, so its filler is
  // 600; the other two lists do not rise, and theirs are 5 and 2.
  struct Anonymous {
    const HighScoreEntry* table;
    int score;
  } anonymous[] = {{HighScores.clock, 5}, {HighScores.to21, 600}, {HighScores.inRow, 2}};
  for (const Anonymous& a : anonymous) {
    for (int i = 5; i < 10; ++i) {
      EXPECT_STREQ(a.table[i].name, "Anonymous");
      EXPECT_EQ(a.table[i].score, a.score);
      for (int c : a.table[i].colour) EXPECT_TRUE(c >= 0 && c <= 254) << c;
    }
  }
}

// All thirty names come first, twenty bytes each, in the order clock, to21, inRow. From byte 600
// follow thirty groups of four five-digit numbers: the guarded score, then red, green and blue.
// Row i of a table starts 20 * i bytes into its part, so the numbers of to21[4] are at 600 + 200 +
// 80 = 880.
TEST_F(HighScoreFile, ByteLayout) {
  std::string bytes = EncodeHighScores(KnownTables());
  ASSERT_EQ(bytes.size(), 1200u);
  // Guarded scores are score x 13: 41 -> 533, 600 -> 7800, 9 -> 117.
  struct Field {
    std::size_t offset;
    // Held as std::string with an explicit length where needed, because short names are filled up
    // with zero bytes that must be compared too.
    std::string bytes;
  } fields[] = {
      {0, "Rim Rocket          "},
      {20, std::string("Swish Machine\0\0\0\0\0\0\0", 20)},
      {180, std::string("Anonymous\0\0\0\0\0\0\0\0\0\0\0", 20)},
      {200, "Fast Break          "},
      {400, "..STREAKER..        "},
      {580, std::string("Anonymous\0\0\0\0\0\0\0\0\0\0\0", 20)},
      {600, "00533002550005500055"},   // Rim Rocket: 41, (255, 55, 55)
      {620, "00403002550005500255"},   // Swish Machine: 31
      {780, "00065000010002000254"},   // Anonymous: 5
      {800, "00728000550025500055"},   // Fast Break: 56
      {880, "01495001550025500055"},   // Slow Poke: 115
      {980, "07800000010002000254"},   // Anonymous: 600
      {1000, "00117000550005500255"},  // ..STREAKER..: 9
      {1080, "00039002550005500155"},  // Lucky Bounce: 3
      {1180, "00026000010002000254"},  // Anonymous: 2
  };
  for (const Field& field : fields) {
    EXPECT_EQ(bytes.substr(field.offset, field.bytes.size()), field.bytes) << "at " << field.offset;
  }
}

TEST_F(HighScoreFile, SavedTablesLoadBackUnchanged) {
  HighScoresRecord tables = KnownTables();
  // Twenty characters fill the whole field, so the file has no room for a terminator after this
  // name.
  std::strcpy(tables.clock[2].name, "Twenty characters!!!");
  // 7692 * 13 = 99996 still has five digits, while 7693 * 13 = 100009 has six.
  tables.clock[2].score = 7692;                                     // the largest score that fits
  std::memset(tables.to21[3].name, 0, sizeof tables.to21[3].name);  // an empty name
  HighScores = tables;
  SaveHighScores();
  EXPECT_EQ(ReadBytes(kHighScoreFileName), EncodeHighScores(tables));
  // Cleared so that the comparison below can succeed only with what the load brings back.
  HighScores = HighScoresRecord{};
  LoadHighScores();
  EXPECT_TRUE(HighScores == tables);
  EXPECT_FALSE(ErrorMessageShown());
}

// 20000 * 13 = 260000 does not fit in five digits. Writing just its last five would break the
// guard, and the next load would throw away all the tables.
TEST_F(HighScoreFile, TooLargeScoreIsStoredAtTheLimitAndStillLoads) {
  HighScores = KnownTables();
  HighScores.inRow[0].score = 20000;
  SaveHighScores();
  HighScores = HighScoresRecord{};
  LoadHighScores();
  // The default lists have 9 here, so this value also shows that the file was accepted.
  EXPECT_EQ(HighScores.inRow[0].score, kMaxStoredScore);
  EXPECT_EQ(HighScores.clock[0].score, 41);  // not replaced by new defaults
}

// The load itself writes the new file. Its bytes are compared with the tables in memory because
// the random colours rule out a fixed expectation.
TEST_F(HighScoreFile, MissingFileIsCreatedWithTheDefaults) {
  LoadHighScores();
  EXPECT_TRUE(HoldsDefaultLists(HighScores));
  EXPECT_EQ(ReadBytes(kHighScoreFileName), EncodeHighScores(HighScores));
  EXPECT_TRUE(NoTemporaryFiles());
}

// Each fill draws new colours for the Anonymous rows, so equal tables mean the second load read
// the file and did not build the lists again.
TEST_F(HighScoreFile, RestartKeepsTheStoredColours) {
  LoadHighScores();
  HighScoresRecord first = HighScores;
  HighScores = HighScoresRecord{};
  LoadHighScores();
  EXPECT_TRUE(HighScores == first);
}

// One bad guard anywhere, even in the last entry, discards all three tables, and the file is
// rewritten with the defaults. The changed last entry holds 27, which is 2 * 13 + 1.
TEST_F(HighScoreFile, DamagedFilesAreReplacedByTheDefaults) {
  std::string good = EncodeHighScores(KnownTables());
  std::string notMultiple = good, notDigits = good, lastEntry = good, zeros(1200, '\0');
  notMultiple.replace(600, 5, "00534");  // 41 x 13 + 1
  notDigits.replace(800, 5, "07 28");
  lastEntry.replace(1180, 5, "00027");
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"guard not a multiple", notMultiple},
      {"guard not a number", notDigits},
      {"damage in the last entry", lastEntry},
      {"one byte short", good.substr(0, 1199)},
      {"empty", ""},
      {"all zero bytes", zeros},
  };
  for (const Case& c : cases) {
    WriteBytes(kHighScoreFileName, c.bytes);
    HighScores = KnownTables();
    HighScores.clock[0].score = 99;  // must not survive
    LoadHighScores();
    EXPECT_TRUE(HoldsDefaultLists(HighScores)) << c.what;
    EXPECT_EQ(ReadBytes(kHighScoreFileName), EncodeHighScores(HighScores)) << c.what;
  }
}

// None of these edits breaks a guard, so the file is accepted and each odd value is made usable: a
// colour of 300 becomes 255, and a name ends at its first zero byte or after twenty characters.
TEST_F(HighScoreFile, HandEditedNamesAndColoursAreRead) {
  std::string bytes = EncodeHighScores(KnownTables());
  bytes.replace(0, 20, "ABCDEFGHIJKLMNOPQRST");  // no terminator at all
  // The length of 20 takes in the zero byte and the text behind it.
  bytes.replace(20, 20, std::string("Ab\0junk after zero..", 20));
  bytes.replace(605, 5, "00300");  // a colour above 255
  bytes.replace(620, 5, "  403");  // 31 x 13 written with blanks
  bytes.replace(640, 5, "299  ");  // 23 x 13
  WriteBytes(kHighScoreFileName, bytes);
  LoadHighScores();
  EXPECT_STREQ(HighScores.clock[0].name, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_STREQ(HighScores.clock[1].name, "Ab");
  EXPECT_EQ(HighScores.clock[0].colour[0], 255);
  EXPECT_EQ(HighScores.clock[0].score, 41);
  EXPECT_EQ(HighScores.clock[1].score, 31);
  EXPECT_EQ(HighScores.clock[2].score, 23);
}

// A save replaces the first 1200 bytes, and whatever a longer file holds after them stays.
TEST_F(HighScoreFile, BytesAfterTheTablesAreKept) {
  HighScores = KnownTables();
  WriteBytes(kHighScoreFileName, EncodeHighScores(HighScores) + "extra bytes of a longer file");
  HighScores.clock[0].score = 50;
  SaveHighScores();
  std::string bytes = ReadBytes(kHighScoreFileName);
  EXPECT_EQ(bytes.substr(0, 1200), EncodeHighScores(HighScores));
  EXPECT_EQ(bytes.substr(1200), "extra bytes of a longer file");
}

TEST_F(HighScoreFile, FailedSaveKeepsTheTablesAndTheOldFile) {
  HighScores = KnownTables();
  std::string old = EncodeHighScores(HighScores);
  WriteBytes(kHighScoreFileName, old);
  BlockWrites();
  HighScores.clock[0].score = 50;
  SaveHighScores();
  EXPECT_EQ(HighScores.clock[0].score, 50);  // the new result stays in memory
  EXPECT_EQ(ReadBytes(kHighScoreFileName), old);
  EXPECT_TRUE(ErrorMessageShown());
}

// With no file to read and none that can be written, the game still has usable lists for this run.
TEST_F(HighScoreFile, ResetThatCannotWriteKeepsTheDefaultsInMemory) {
  BlockWrites();
  LoadHighScores();
  EXPECT_TRUE(HoldsDefaultLists(HighScores));
  EXPECT_FALSE(Exists(kHighScoreFileName));
  EXPECT_TRUE(ErrorMessageShown());
}

// The old file itself stays writable, but no temporary file can be made beside it, so the save
// fails. Loading a good file needs no writing and still works.
TEST_F(HighScoreFile, ReadOnlyFolder) {
  HighScores = KnownTables();
  std::string old = EncodeHighScores(HighScores);
  WriteBytes(kHighScoreFileName, old);
  std::filesystem::permissions(Folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Some users, such as root, can write in spite of the mode, and the test would then prove
  // nothing.
  if (std::ofstream(PathOf("probe")).is_open()) GTEST_SKIP() << "permissions do not bind this user";
  HighScores.to21[0].score = 30;
  SaveHighScores();
  EXPECT_EQ(HighScores.to21[0].score, 30);
  EXPECT_EQ(ReadBytes(kHighScoreFileName), old);
  LoadHighScores();
  EXPECT_TRUE(HighScores == KnownTables());
}

// Without a folder both calls fail to reach a file, yet the tables stay usable in memory.
TEST_F(HighScoreFile, NoDataFolder) {
  UseHome("");
  LoadHighScores();
  EXPECT_TRUE(HoldsDefaultLists(HighScores));
  HighScores.clock[0].score = 77;
  SaveHighScores();
  EXPECT_EQ(HighScores.clock[0].score, 77);
  EXPECT_TRUE(ErrorMessageShown());
}

// The folder is writable, so a rename over the file would succeed in spite of its mode; the save
// has to respect the mode itself.
TEST_F(HighScoreFile, ReadOnlyFileIsLeftAlone) {
  HighScores = KnownTables();
  std::string old = EncodeHighScores(HighScores);
  WriteBytes(kHighScoreFileName, old);
  std::filesystem::permissions(PathOf(kHighScoreFileName), std::filesystem::perms::owner_read);
  // Append mode opens the file without cutting it, so the probe leaves its contents alone.
  if (std::ofstream(PathOf(kHighScoreFileName), std::ios::app).is_open())
    GTEST_SKIP() << "permissions do not bind this user";
  HighScores.clock[0].score = 60;
  SaveHighScores();
  EXPECT_EQ(ReadBytes(kHighScoreFileName), old);
}

}  // namespace
