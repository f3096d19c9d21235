// A file that cannot be written says so on standard error, naming the file
// and the folder it was meant for; the high-score file also shows the
// message in the ball window.
#include <fstream>
#include <string>

#include "storage/high_score_file.h"
#include "storage/options_file.h"
#include "storage_fixture.h"

namespace {

class UnsavedFileReport : public StorageTest {};

TEST_F(UnsavedFileReport, NamesTheFileAndTheFolder) {
  struct Case {
    const char* what;
    bool homeIsAFile;  // else there is no home folder at all
  };
  const Case cases[] = {{"the folder is a file", true}, {"no folder", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string home, named = "(no home folder)";
    if (c.homeIsAFile) {
      home = named = PathOf("a-file");
      std::ofstream(home) << "not a folder";
    }
    UseHome(home);
    testing::internal::CaptureStderr();
    SaveOptions();
    SaveHighScores();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dunkadoo: could not save Options.dat in " + named +
                                                          "\ndunkadoo: could not save Serocs.dat in " + named + "\n");
    EXPECT_TRUE(ErrorMessageShown());
  }
}

}  // namespace
