// The fuzz targets' data folder: a fresh temporary folder per process,
// removed when the fuzzer exits normally.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The folder itself and the full path of a file in it.
const std::string& FuzzDataFolder();
std::string FuzzFilePath(const char* name);

// Puts the fuzzer's bytes into the data folder as the named file, after
// removing whatever an earlier input left there.
void WriteFuzzFile(const char* name, const std::uint8_t* data, std::size_t size);

// The whole content of a file in the data folder; empty when it is missing.
std::string ReadFuzzFile(const char* name);
bool FuzzFileExists(const char* name);
