// Reads a BMP picture file into an opaque bitmap.
#pragma once

#include <string>

#include "platform/draw.h"

// The picture in the file, or null when the file is missing, unreadable,
// damaged, of a kind we do not read, or absurdly large. The caller frees it.
plat::Bitmap* ReadBmpFile(const std::string& path);
