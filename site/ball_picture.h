// The ball picture the pages show, made at build time by the game's own
// ball renderer.
#pragma once

#include <string_view>

// A complete PNG file, 96 x 96 with alpha.
std::string_view BallPicturePng();
