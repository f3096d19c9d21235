// libFuzzer target for the BMP reader: any bytes at all must give either no
// picture or a well-formed, fully opaque one within the size limits.
#include <cstddef>
#include <cstdint>

#include "art/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::Bitmap* bitmap = DecodeBmp(data, size);
  if (bitmap != nullptr) {
    const bool sane = bitmap->width > 0 && bitmap->height > 0 && bitmap->width <= 16384 && bitmap->height <= 16384 &&
                      bitmap->pixels.size() == std::size_t(bitmap->width) * std::size_t(bitmap->height);
    if (!sane) __builtin_trap();
    for (plat::Pixel p : bitmap->pixels)
      if (!plat::IsOpaque(p)) __builtin_trap();
  }
  plat::FreeBitmap(bitmap);
  return 0;
}
