// Screenshots of the simulated screen as PNG files.
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/sim/sim.h"

namespace sim {

// libpng reports errors by longjmp back to the setjmp here, so this function
// holds no object with a destructor and reads no local changed after setjmp.
static bool WriteRows(png_structp png, png_infop info, FILE* file, const plat::Bitmap& image, png_byte* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  const int width = image.PixelWidth(), height = image.PixelHeight();
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      plat::Pixel p = image.PixelAt(x, y);
      row[std::size_t(x) * 4 + 0] = png_byte((p >> 16) & 255);
      row[std::size_t(x) * 4 + 1] = png_byte((p >> 8) & 255);
      row[std::size_t(x) * 4 + 2] = png_byte(p & 255);
      row[std::size_t(x) * 4 + 3] = png_byte(p >> 24);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

bool WritePng(const plat::Bitmap& image, const std::string& path) {
  const int width = image.PixelWidth(), height = image.PixelHeight();
  if (width <= 0 || height <= 0) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  std::vector<png_byte> row(std::size_t(width) * 4);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  const bool written = info && WriteRows(png, info, file.get(), image, row.data());
  png_destroy_write_struct(&png, &info);
  return written;
}

}  // namespace sim
