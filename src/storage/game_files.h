// Reading and safely rewriting the game's files in the data folder.
#pragma once

#include <cstddef>
#include <string>

#include "storage/regular_file.h"

// The full path of a file in the data folder; empty when there is no folder.
std::string GameFilePath(const char* fileName);

// Reads at most maxBytes from the start of the file, if it is a regular file.
FileRead ReadFileStart(const std::string& path, std::size_t maxBytes, std::string* bytes);

// Replaces the first head.size() bytes of the file, keeping whatever an
// older, longer file holds after them, or creates the file. The new content
// goes to a new temporary file beside it that is synced and then renamed over
// the old one, so an interrupted write leaves the old file whole; a linked
// file is rewritten where the link points. False when the file cannot be
// written; the old file is then untouched.
bool RewriteFileStart(const std::string& path, const std::string& head);
