// The background picture BACK.BMP, as the game keeps it.
#pragma once

#include <string>

#include "platform/draw.h"

// The picture in the file, or null (see ReadBmpFile). One with more pixels
// than the work area comes back already stretched to the work area's size.
plat::Bitmap* LoadBackPicture(const std::string& path);
