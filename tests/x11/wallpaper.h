// The test wallpaper: every pixel's colour follows from its position, so a
// screenshot shows at once where anything but the wallpaper is.
#pragma once

#include <cstdint>

inline std::uint32_t WallpaperRgb(int x, int y) {
  std::uint32_t r = std::uint32_t(x) & 0xFFu, g = std::uint32_t(y) & 0xFFu;
  std::uint32_t b = (((x >> 5) ^ (y >> 5)) & 1) ? 0xC0u : 0x40u;
  return (r << 16) | (g << 8) | b;
}
