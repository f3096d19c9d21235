// Opening the game's files only when they are regular files, so that a FIFO,
// a device or a folder in their place can never block or confuse the game.
#pragma once

#include <cstdio>
#include <string>

enum class FileRead { Ok, Missing, Unreadable };

// Opens an existing regular file in binary mode, for reading or for reading
// and writing, without blocking on whatever else may lie at the path. Null
// when it cannot; *why then says whether nothing is there (Missing) or
// something that cannot be used (Unreadable).
std::FILE* OpenRegularFile(const std::string& path, bool forWriting, FileRead* why);
