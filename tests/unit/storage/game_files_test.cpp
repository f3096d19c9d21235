#include "storage/game_files.h"

#include <filesystem>
#include <string>

#include "storage_fixture.h"

namespace {

namespace fs = std::filesystem;
using GameFiles = StorageTest;

TEST_F(GameFiles, PathsLieInTheDataFolder) {
  EXPECT_EQ(fs::path(GameFilePath("Options.dat")), folder_ / "Options.dat");
  UseHome("");
  EXPECT_EQ(GameFilePath("Options.dat"), "");
}

TEST_F(GameFiles, RewriteKeepsTheTailOfALongerFile) {
  struct Case {
    const char* what;
    std::string old;
    std::string head;
    std::string result;
  } cases[] = {
      {"new file", "", "HEAD", "HEAD"},
      {"longer old file", "oldoldTAIL", "newnew", "newnewTAIL"},
      {"shorter old file", "ab", "HEAD", "HEAD"},
      {"same length", "abcd", "HEAD", "HEAD"},
  };
  for (const Case& c : cases) {
    std::string path = PathOf("file.dat");
    fs::remove(path);
    if (!c.old.empty()) WriteBytes("file.dat", c.old);
    EXPECT_TRUE(RewriteFileStart(path, c.head)) << c.what;
    EXPECT_EQ(ReadBytes("file.dat"), c.result) << c.what;
    EXPECT_FALSE(Exists("file.dat.tmp")) << c.what;
  }
}

TEST_F(GameFiles, LongTailIsCopiedWhole) {
  std::string old(20000, 'x');
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = char('a' + i % 26);
  WriteBytes("file.dat", old);
  ASSERT_TRUE(RewriteFileStart(PathOf("file.dat"), "12345"));
  EXPECT_EQ(ReadBytes("file.dat"), "12345" + old.substr(5));
}

TEST_F(GameFiles, LeftoverTemporaryFileDoesNotMatter) {
  WriteBytes("file.dat.tmp", "half-written leftover of a crash, longer than the file");
  ASSERT_TRUE(RewriteFileStart(PathOf("file.dat"), "HEAD"));
  EXPECT_EQ(ReadBytes("file.dat"), "HEAD");
  EXPECT_FALSE(Exists("file.dat.tmp"));
}

TEST_F(GameFiles, FailedRewriteLeavesTheOldFile) {
  WriteBytes("file.dat", "old contents");
  BlockWrites("file.dat");
  EXPECT_FALSE(RewriteFileStart(PathOf("file.dat"), "new"));
  EXPECT_EQ(ReadBytes("file.dat"), "old contents");
}

TEST_F(GameFiles, NothingToWriteTo) {
  fs::create_directories(folder_ / "folder.dat");
  EXPECT_FALSE(RewriteFileStart(PathOf("folder.dat"), "new"));
  EXPECT_TRUE(fs::is_directory(folder_ / "folder.dat"));
  EXPECT_FALSE(RewriteFileStart("", "new"));
  EXPECT_FALSE(RewriteFileStart(PathOf("missing/file.dat"), "new"));
}

TEST_F(GameFiles, RewriteKeepsThePermissions) {
  WriteBytes("file.dat", "old");
  fs::permissions(PathOf("file.dat"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(RewriteFileStart(PathOf("file.dat"), "new"));
  EXPECT_EQ(fs::status(PathOf("file.dat")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(GameFiles, Reading) {
  std::string bytes = "left over";
  EXPECT_EQ(ReadFileStart(PathOf("none.dat"), 10, &bytes), FileRead::Missing);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadFileStart("", 10, &bytes), FileRead::Missing);
  fs::create_directories(folder_ / "folder.dat");
  EXPECT_EQ(ReadFileStart(PathOf("folder.dat"), 10, &bytes), FileRead::Unreadable);
  WriteBytes("file.dat", "0123456789abcdef");
  EXPECT_EQ(ReadFileStart(PathOf("file.dat"), 10, &bytes), FileRead::Ok);
  EXPECT_EQ(bytes, "0123456789");
  EXPECT_EQ(ReadFileStart(PathOf("file.dat"), 100, &bytes), FileRead::Ok);
  EXPECT_EQ(bytes, "0123456789abcdef");
}

}  // namespace
