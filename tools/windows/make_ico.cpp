// Writes the game's "BALL" icon as a Windows .ico file, for the program's
// icon resource. Built and run on the build machine: make_ico OUT.ico
#include <cstdint>
#include <cstdio>
#include <vector>

#include "resources/cursors.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_ico OUT.ico\n", stderr);
    return 2;
  }
  plat::Bitmap* icon = res::MakeBallIcon();
  const int w = icon->width, h = icon->height;
  // The image: a bitmap header of twice the height (colour, then mask),
  // 32-bit colour rows bottom first, then the 1-bit mask rows padded to 32 bits.
  std::vector<std::uint8_t> image;
  Put32(image, 40);
  Put32(image, std::uint32_t(w));
  Put32(image, std::uint32_t(h * 2));
  Put16(image, 1);
  Put16(image, 32);
  for (int i = 0; i < 6; ++i) Put32(image, 0);
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      plat::Pixel p = icon->at(x, y);
      Put32(image, plat::IsOpaque(p) ? p : 0u);
    }
  const int maskStride = ((w + 31) / 32) * 4;
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(std::size_t(maskStride), 0);
    for (int x = 0; x < w; ++x)
      if (!plat::IsOpaque(icon->at(x, y))) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
    image.insert(image.end(), row.begin(), row.end());
  }
  std::vector<std::uint8_t> file;
  Put16(file, 0);  // reserved
  Put16(file, 1);  // an icon
  Put16(file, 1);  // one image
  file.push_back(std::uint8_t(w));
  file.push_back(std::uint8_t(h));
  file.push_back(0);  // no palette
  file.push_back(0);
  Put16(file, 1);   // planes
  Put16(file, 32);  // bits per pixel
  Put32(file, std::uint32_t(image.size()));
  Put32(file, 22);  // the image follows this 22-byte directory
  file.insert(file.end(), image.begin(), image.end());
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  bool ok = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  ok = std::fclose(out) == 0 && ok;
  plat::FreeBitmap(icon);
  return ok ? 0 : 1;
}
