// Reads a screenshot and reports what is not wallpaper:
//   shot_check SHOT.png            -> "N LEFT TOP RIGHT BOTTOM" (pixels off the
//                                     wallpaper and their bounding box; right,
//                                     bottom exclusive; "0 0 0 0 0" when none)
//   shot_check SHOT.png L T R B    -> the same, looking only inside that rectangle
//   shot_check SHOT.png X Y        -> the pixel's colour as RRGGBB
//   shot_check SHOT.png balls L T R B
//                                  -> the blobs off the wallpaper inside the
//                                     rectangle, the shot-zone lines left out:
//                                     "N" and then "PIXELS LEFT TOP RIGHT
//                                     BOTTOM" per blob. Pieces less than a
//                                     zone line apart (a ball cut by a line)
//                                     count as one blob.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "wallpaper.h"

namespace {

struct Blob {
  long pixels = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // right, bottom exclusive
};

// The game's shot-zone lines and markers, which may cross a ball.
bool IsZoneColour(std::uint32_t rgb) { return rgb == 0xC81818u || rgb == 0x1818C8u; }

// Blobs of the marked pixels of a w x h mask (8-connected), then merged while
// two lie within `gap` pixels of each other.
std::vector<Blob> FindBlobs(std::vector<char> mask, int w, int h, int gap) {
  std::vector<Blob> blobs;
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (!mask[std::size_t(start)]) continue;
    Blob blob{0, w, h, 0, 0};
    mask[std::size_t(start)] = 0;
    stack.push_back(start);
    while (!stack.empty()) {
      int at = stack.back();
      stack.pop_back();
      int x = at % w, y = at / w;
      ++blob.pixels;
      blob.left = std::min(blob.left, x);
      blob.top = std::min(blob.top, y);
      blob.right = std::max(blob.right, x + 1);
      blob.bottom = std::max(blob.bottom, y + 1);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || !mask[std::size_t(ny * w + nx)]) continue;
          mask[std::size_t(ny * w + nx)] = 0;
          stack.push_back(ny * w + nx);
        }
    }
    blobs.push_back(blob);
  }
  auto near = [gap](const Blob& a, const Blob& b) {
    return a.left - gap < b.right && b.left - gap < a.right && a.top - gap < b.bottom && b.top - gap < a.bottom;
  };
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < blobs.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < blobs.size() && !merged; ++j)
        if (near(blobs[i], blobs[j])) {
          Blob& a = blobs[i];
          const Blob& b = blobs[j];
          a.pixels += b.pixels;
          a.left = std::min(a.left, b.left);
          a.top = std::min(a.top, b.top);
          a.right = std::max(a.right, b.right);
          a.bottom = std::max(a.bottom, b.bottom);
          blobs.erase(blobs.begin() + long(j));
          merged = true;
        }
  }
  return blobs;
}

}  // namespace

int main(int argc, char** argv) {
  bool balls = argc == 7 && std::strcmp(argv[2], "balls") == 0;
  if (argc != 2 && argc != 4 && argc != 6 && !balls) {
    std::fputs("usage: shot_check SHOT.png [X Y | LEFT TOP RIGHT BOTTOM | balls LEFT TOP RIGHT BOTTOM]\n", stderr);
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
  if (argc >= 6) {
    char** box = argv + argc - 4;
    fromX = std::max(std::atoi(box[0]), 0);
    fromY = std::max(std::atoi(box[1]), 0);
    toX = std::min(std::atoi(box[2]), width);
    toY = std::min(std::atoi(box[3]), height);
  }
  if (balls) {
    int w = std::max(toX - fromX, 0), h = std::max(toY - fromY, 0);
    std::vector<char> mask(std::size_t(w) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t rgb = at(fromX + x, fromY + y);
        mask[std::size_t(y * w + x)] = rgb != WallpaperRgb(fromX + x, fromY + y) && !IsZoneColour(rgb);
      }
    std::vector<Blob> blobs = FindBlobs(std::move(mask), w, h, 6);
    std::printf("%zu\n", blobs.size());
    for (const Blob& b : blobs)
      std::printf("%ld %d %d %d %d\n", b.pixels, fromX + b.left, fromY + b.top, fromX + b.right, fromY + b.bottom);
    return 0;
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
