// Reads a BMP picture file into an opaque bitmap at scale 1, a game pixel
// for each pixel of the file.
#pragma once

#include <cstddef>
#include <string>

#include "platform/draw.h"

// The picture in the file, or null when the file is missing, unreadable,
// damaged, of a kind we do not read, or absurdly large. The caller frees it.
plat::Bitmap* ReadBmpFile(const std::string& path);

// The same for a BMP file already in memory (size bytes at data).
plat::Bitmap* DecodeBmp(const unsigned char* data, std::size_t size);
