// The options file "Options.dat" in the data folder: the player names and
// colours and every option of the options menu, 115 bytes of fixed-width
// fields after a layout version.
#pragma once

#include <string>

#include "state/version.h"

constexpr const char* kOptionsFileName = "Options.dat";
constexpr int kOptionsFileSize = 115;
constexpr float kOptionsVersion = kGameVersion;  // written: the game's version
// Versions whose files have this same layout: the one this layout came with
// and an older one. A later game keeps reading both.
constexpr float kOptionsLayoutVersion = 3.07f;
constexpr float kOptionsVersionOld = 2.11f;

// The current players and settings in file form.
std::string EncodeOptions();
// Sets the players and settings from a file's bytes. A file without a known
// version is of the earliest layout, which starts with the first name; that
// resets the high-score file. Fields the file does not hold keep their
// values, except the last four switches, which are off when missing.
void DecodeOptions(const std::string& bytes);

// Reads the options at start-up over the built-in defaults; on the first
// run it writes the defaults.
void LoadOptions();
// Writes the options; failures are silent and the values in memory stay.
void SaveOptions();
