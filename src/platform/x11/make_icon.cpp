// Build tool: writes the "BALL" icon resource as a PNG for the desktop entry.
#include <png.h>

#include <cstdio>
#include <vector>

#include "resources/resources.h"

// Writes an icon resource as an 8-bit RGBA PNG to the path in its one argument. A missing icon is
// no failure, but a failed open, write or close exits with 1, and wrong usage with 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: dunkadoo-make-icon OUTPUT.png\n", stderr);
    return 2;
  }
  const plat::Bitmap* icon = res::FindIcon("BALL");
  // Declared outside the branch because icon may point at it until the last row is written.
  plat::Bitmap blank;
  if (!icon) {
    // A build whose resources lack the icon still installs: an empty one.
    std::fputs("dunkadoo-make-icon: no BALL icon resource; writing an empty icon\n", stderr);
    blank.width = blank.height = 32;
    blank.pixels.assign(32 * 32, plat::kSeeThrough);
    icon = &blank;
  }
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, so a failure in the calls below ends in this
  // branch.
  if (setjmp(png_jmpbuf(png))) {
    std::fclose(file);
    return 1;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(icon->width), png_uint_32(icon->height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(std::size_t(icon->width) * 4);
  for (int y = 0; y < icon->height; ++y) {
    for (int x = 0; x < icon->width; ++x) {
      plat::Pixel p = icon->at(x, y);
      // The casts keep the low byte: 0x204060 gives 0x20, 0x40, 0x60.
      row[std::size_t(x) * 4 + 0] = png_byte(p >> 16);
      row[std::size_t(x) * 4 + 1] = png_byte(p >> 8);
      row[std::size_t(x) * 4 + 2] = png_byte(p);
      row[std::size_t(x) * 4 + 3] = plat::IsOpaque(p) ? 255 : 0;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered bytes, so a full disk may show only now.
  return std::fclose(file) == 0 ? 0 : 1;
}
