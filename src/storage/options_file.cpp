/*
 * Moves the options between memory and disk: loading passes the start of the file to
 * DecodeOptions, and saving writes what EncodeOptions returns.
 */
#include "storage/options_file.h"

#include "storage/file_error_message.h"
#include "storage/game_files.h"

void LoadOptions() {
  std::string path = GameFilePath(kOptionsFileName);
  std::string bytes;
  FileRead read = ReadFileStart(path, kOptionsFileSize, &bytes);
  if (read == FileRead::Missing) {
    // First run: the file starts out with the built-in defaults.
    SaveOptions();
    read = ReadFileStart(path, kOptionsFileSize, &bytes);
  }
  // Without readable bytes the values already in memory stay.
  if (read != FileRead::Ok) return;
  DecodeOptions(bytes);
}

void SaveOptions() {
  if (!RewriteFileStart(GameFilePath(kOptionsFileName), EncodeOptions())) ReportUnsavedFile(kOptionsFileName);
}
