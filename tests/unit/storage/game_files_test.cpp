/*
 * Exercises the two file primitives on real files in the fixture's data folder: RewriteFileStart,
 * which replaces the beginning of a file and keeps the rest, and ReadFileStart, which reads up to
 * a limit and tells a missing file from an unreadable one. A rewrite goes through a temporary file
 * beside the target that is then renamed. Much of the testing concerns what that brings with it:
 * leftovers, links, permissions and an old file that survives a failure.
 */
#include "storage/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "storage_fixture.h"

namespace {

namespace fs = std::filesystem;
using GameFiles = StorageTest;

// Without a home folder the path is empty, and the read and rewrite functions accept that as a
// path with no file behind it.
TEST_F(GameFiles, PathsLieInTheDataFolder) {
  EXPECT_EQ(fs::path(GameFilePath("Options.dat")), Folder() / "Options.dat");
  UseHome("");
  EXPECT_EQ(GameFilePath("Options.dat"), "");
}

// The result is as long as the longer of the two: six new bytes over the ten of oldoldTAIL leave
// the last four in place.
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
    // A case without old contents writes nothing beforehand, so the file has to be gone for it to
    // test creation.
    fs::remove(path);
    if (!c.old.empty()) WriteBytes("file.dat", c.old);
    EXPECT_TRUE(RewriteFileStart(path, c.head)) << c.what;
    EXPECT_EQ(ReadBytes("file.dat"), c.result) << c.what;
    EXPECT_TRUE(NoTemporaryFiles()) << c.what;
  }
}

// The pattern repeats every 26 bytes, so a misplaced or repeated block of, say, 4096 bytes would
// shift the letters by 14 and show up in the comparison.
TEST_F(GameFiles, LongTailIsCopiedWhole) {
  std::string old(20000, 'x');
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = char('a' + i % 26);
  WriteBytes("file.dat", old);
  ASSERT_TRUE(RewriteFileStart(PathOf("file.dat"), "12345"));
  EXPECT_EQ(ReadBytes("file.dat"), "12345" + old.substr(5));
}

// The suffixes that are swept have six characters after the dash; notours has seven, so that file
// stays. Files belonging to another target stay too.
TEST_F(GameFiles, TemporaryFilesOfAnInterruptedSaveAreRemoved) {
  // A save killed before its rename leaves its temporary file; an older
  // version used one fixed name.
  WriteBytes("file.dat.tmp", "half-written leftover of a crash, longer than the file");
  WriteBytes("file.dat.tmp-a1B2c3", "half-written");
  fs::create_symlink("elsewhere", Folder() / "file.dat.tmp-Zz09xy");
  WriteBytes("other.dat.tmp-a1B2c3", "another file's save, not ours");
  WriteBytes("file.dat.tmp-notours", "a name our saves never make");
  ASSERT_TRUE(RewriteFileStart(PathOf("file.dat"), "HEAD"));
  EXPECT_EQ(ReadBytes("file.dat"), "HEAD");
  // symlink_status looks at the link itself. The link made above points at nothing, so a check
  // that follows links would report it as gone even if it were still there.
  for (const char* gone : {"file.dat.tmp", "file.dat.tmp-a1B2c3", "file.dat.tmp-Zz09xy"})
    EXPECT_EQ(fs::symlink_status(Folder() / gone).type(), fs::file_type::not_found) << gone;
  EXPECT_TRUE(Exists("other.dat.tmp-a1B2c3"));
  EXPECT_TRUE(Exists("file.dat.tmp-notours"));
}

// The new bytes must reach the file at the end of the chain while the link stays a link. NEW
// replaces the first three bytes of the old contents, and the tail is kept as for a plain file.
TEST_F(GameFiles, LinksAreWrittenThroughNeverOver) {
  fs::create_directories(Folder() / "real");
  WriteBytes("real/target.dat", "old target contents");
  WriteBytes("precious", "must stay");
  struct Case {
    const char* what;
    const char* link;
    fs::path pointsTo;
  } cases[] = {
      {"relative link", "file.dat", "real/target.dat"},
      {"absolute link", "file.dat", Folder() / "real/target.dat"},
      {"link to a link", "file.dat", "second.lnk"},
  };
  // Made before the loop because the third case points file.dat at it.
  fs::create_symlink("real/target.dat", Folder() / "second.lnk");
  for (const Case& c : cases) {
    fs::remove(Folder() / c.link);
    fs::create_symlink(c.pointsTo, Folder() / c.link);
    // A planted link where older versions put their temporary file.
    fs::remove(Folder() / "file.dat.tmp");
    // Opening this fixed name for writing would follow the link and overwrite the file called
    // precious.
    fs::create_symlink(Folder() / "precious", Folder() / "file.dat.tmp");
    ASSERT_TRUE(RewriteFileStart(PathOf(c.link), "NEW")) << c.what;
    EXPECT_TRUE(fs::is_symlink(Folder() / c.link)) << c.what;
    EXPECT_EQ(ReadBytes("real/target.dat"), "NEW target contents") << c.what;
    EXPECT_EQ(ReadBytes("precious"), "must stay") << c.what;
    // Puts the full contents back, so that the next case cannot pass on what this one wrote.
    WriteBytes("real/target.dat", "old target contents");
  }
  // Only the target in its folder: the temporary file was made beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder() / "real"), fs::directory_iterator()), 1);
}

// The target's folder exists but the target does not, so the rewrite has to create the file there
// and keep the link.
TEST_F(GameFiles, DanglingLinkCreatesItsTarget) {
  fs::create_directories(Folder() / "real");
  fs::create_symlink("real/new.dat", Folder() / "file.dat");
  ASSERT_TRUE(RewriteFileStart(PathOf("file.dat"), "NEW"));
  EXPECT_TRUE(fs::is_symlink(Folder() / "file.dat"));
  EXPECT_EQ(ReadBytes("real/new.dat"), "NEW");
}

// A new file gets 0666 less the bits of the umask: 0666 without 022 is 0644.
TEST_F(GameFiles, NewFileTakesTheUsualPermissions) {
  struct Case {
    mode_t mask, mode;
  } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
  for (const Case& c : cases) {
    fs::remove(PathOf("file.dat"));
    // The umask belongs to the whole process, so it is put back before an assertion can leave the
    // test.
    mode_t saved = umask(c.mask);
    bool written = RewriteFileStart(PathOf("file.dat"), "new");
    umask(saved);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(stat(PathOf("file.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, c.mode) << std::oct << c.mask;
  }
}

// Whatever lies in the file's place that is not a file is left alone, at
// once: a FIFO would block an ordinary open until someone writes to it.
TEST_F(GameFiles, FifoNeitherBlocksNorIsReplaced) {
  std::string path = PathOf("file.dat");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // Runs on its own thread so that a blocked open can be noticed after five seconds.
  auto reading = std::async(std::launch::async, [&path] {
    std::string bytes;
    FileRead read = ReadFileStart(path, 10, &bytes);
    bool rewritten = RewriteFileStart(path, "new");
    return read == FileRead::Unreadable && !rewritten;
  });
  // Opening the write end releases a reader stuck in open. With O_NONBLOCK this open fails at once
  // when there is no reader, instead of blocking as well.
  if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    // Free the blocked open, so that the test ends as a failure, not a hang.
    int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    ADD_FAILURE() << "opening a FIFO blocked";
    reading.wait();
    return;
  }
  EXPECT_TRUE(reading.get());
  EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
}

// The old contents can survive because they are replaced by the rename, not written over in place.
TEST_F(GameFiles, FailedRewriteLeavesTheOldFile) {
  WriteBytes("file.dat", "old contents");
  BlockWrites();
  EXPECT_FALSE(RewriteFileStart(PathOf("file.dat"), "new"));
  EXPECT_EQ(ReadBytes("file.dat"), "old contents");
}

// A folder in the file's place, an empty path and a missing parent folder each make the rewrite
// report failure; the folder stays as it was.
TEST_F(GameFiles, NothingToWriteTo) {
  fs::create_directories(Folder() / "folder.dat");
  EXPECT_FALSE(RewriteFileStart(PathOf("folder.dat"), "new"));
  EXPECT_TRUE(fs::is_directory(Folder() / "folder.dat"));
  EXPECT_FALSE(RewriteFileStart("", "new"));
  EXPECT_FALSE(RewriteFileStart(PathOf("missing/file.dat"), "new"));
}

// The rename puts a new file in the old one's place, so the old mode (here 0640) has to be carried
// over to it.
TEST_F(GameFiles, RewriteKeepsThePermissions) {
  WriteBytes("file.dat", "old");
  fs::permissions(PathOf("file.dat"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(RewriteFileStart(PathOf("file.dat"), "new"));
  EXPECT_EQ(fs::status(PathOf("file.dat")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The output string is emptied even when there is no file, so old contents cannot pass for data. A
// file shorter than the limit still counts as Ok, so the caller has to look at the length.
TEST_F(GameFiles, Reading) {
  std::string bytes = "left over";
  EXPECT_EQ(ReadFileStart(PathOf("none.dat"), 10, &bytes), FileRead::Missing);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadFileStart("", 10, &bytes), FileRead::Missing);
  fs::create_directories(Folder() / "folder.dat");
  EXPECT_EQ(ReadFileStart(PathOf("folder.dat"), 10, &bytes), FileRead::Unreadable);
  WriteBytes("file.dat", "0123456789abcdef");
  EXPECT_EQ(ReadFileStart(PathOf("file.dat"), 10, &bytes), FileRead::Ok);
  EXPECT_EQ(bytes, "0123456789");
  EXPECT_EQ(ReadFileStart(PathOf("file.dat"), 100, &bytes), FileRead::Ok);
  EXPECT_EQ(bytes, "0123456789abcdef");
}

}  // namespace
