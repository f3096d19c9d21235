// Reads a screenshot and reports what is not wallpaper:
//   shot_check SHOT.png            -> "N LEFT TOP RIGHT BOTTOM" (pixels off the
//                                     wallpaper and their bounding box; right,
//                                     bottom exclusive; "0 0 0 0 0" when none)
//   shot_check SHOT.png L T R B    -> the same, looking only inside that rectangle
//   shot_check SHOT.png X Y        -> the pixel's colour as RRGGBB
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "wallpaper.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4 && argc != 6) {
    std::fputs("usage: shot_check SHOT.png [X Y | LEFT TOP RIGHT BOTTOM]\n", stderr);
    return 2;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, argv[1])) {
    std::fprintf(stderr, "shot_check: cannot read %s\n", argv[1]);
    return 2;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return 2;
  int width = int(image.width), height = int(image.height);
  auto at = [&](int x, int y) {
    const png_byte* p = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
  };
  if (argc == 4) {
    int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    if (x < 0 || y < 0 || x >= width || y >= height) return 2;
    std::printf("%06X\n", at(x, y));
    return 0;
  }
  int fromX = 0, fromY = 0, toX = width, toY = height;
  if (argc == 6) {
    fromX = std::max(std::atoi(argv[2]), 0);
    fromY = std::max(std::atoi(argv[3]), 0);
    toX = std::min(std::atoi(argv[4]), width);
    toY = std::min(std::atoi(argv[5]), height);
  }
  long count = 0;
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = fromY; y < toY; ++y)
    for (int x = fromX; x < toX; ++x)
      if (at(x, y) != WallpaperRgb(x, y)) {
        ++count;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
  if (count == 0) left = top = 0;
  std::printf("%ld %d %d %d %d\n", count, left, top, right, bottom);
  return 0;
}
