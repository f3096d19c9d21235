// The game's file writing on Windows: binary bytes, the tail of a longer old
// file, the rename over an existing file, and no temporary file left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/game_files.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Win32Files, RewriteIsBinaryKeepsTheTailAndLeavesNoTemporaryFile) {
  fs::path folder = fs::temp_directory_path() / "dunkadoo-files-test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::string path = (folder / "Options.dat").string();
  // Line ends and the old end-of-file byte must pass unchanged.
  const std::string head(
      "ab\ncd\r\n\x1a"
      "ef\0gh",
      13);
  ASSERT_TRUE(RewriteFileStart(path, head));
  EXPECT_EQ(Contents(path), head);
  ASSERT_TRUE(RewriteFileStart(path, "XY"));
  EXPECT_EQ(Contents(path), "XY" + head.substr(2));
  std::string bytes;
  EXPECT_EQ(ReadFileStart(path, 4, &bytes), FileRead::Ok);
  EXPECT_EQ(bytes, "XY\nc");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    ++files;
    EXPECT_EQ(entry.path().filename().string(), "Options.dat");
  }
  EXPECT_EQ(files, 1);
  fs::create_directories(folder / "Serocs.dat");
  EXPECT_FALSE(RewriteFileStart((folder / "Serocs.dat").string(), "new"));
  EXPECT_EQ(ReadFileStart((folder / "Serocs.dat").string(), 4, &bytes), FileRead::Unreadable);
  EXPECT_EQ(ReadFileStart((folder / "none.dat").string(), 4, &bytes), FileRead::Missing);
  fs::remove_all(folder);
}

}  // namespace
