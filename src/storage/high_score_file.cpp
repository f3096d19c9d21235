#include "storage/high_score_file.h"

#include "storage/file_error_message.h"
#include "storage/game_files.h"
#include "storage/high_score_defaults.h"

namespace {

bool WriteHighScoreFile() { return RewriteFileStart(GameFilePath(kHighScoreFileName), EncodeHighScores(HighScores)); }

}  // namespace

void LoadHighScores() {
  std::string bytes;
  FileRead read = ReadFileStart(GameFilePath(kHighScoreFileName), kHighScoreFileSize, &bytes);
  if (read == FileRead::Unreadable) {
    // A file that is there but cannot be read is left alone; the game plays
    // with the default lists until a result is recorded.
    FillDefaultHighScores();
    return;
  }
  HighScoresRecord fromFile;
  if (read == FileRead::Missing || !DecodeHighScores(bytes, &fromFile)) {
    WriteDefaultHighScores();
    return;
  }
  HighScores = fromFile;
}

void SaveHighScores() {
  if (!WriteHighScoreFile()) ShowFileErrorMessage(kHighScoreFileName);
}

void WriteDefaultHighScores() {
  FillDefaultHighScores();
  if (!WriteHighScoreFile()) {
    ShowFileErrorMessage(kHighScoreFileName);
    return;
  }
  // Read back what was written; the defaults in memory stay if that fails.
  std::string bytes;
  HighScoresRecord fromFile;
  if (ReadFileStart(GameFilePath(kHighScoreFileName), kHighScoreFileSize, &bytes) == FileRead::Ok &&
      DecodeHighScores(bytes, &fromFile)) {
    HighScores = fromFile;
  }
}
