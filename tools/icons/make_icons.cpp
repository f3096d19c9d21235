// Build tool: writes the program's icon at every size the desktops look for.
//   dunkadoo-make-icons png FOLDER   FOLDER/SIZExSIZE/dunkadoo.png for the hicolor theme
//   dunkadoo-make-icons ico FILE     one Windows icon file holding every Windows size
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/app_icon.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFFu);
  Put16(out, v >> 16);
}

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The image as a PNG file in memory; empty on failure.
Bytes EncodePng(const res::IconImage& icon) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, png_uint_32(icon.size), png_uint_32(icon.size), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < icon.size; ++y)
    png_write_row(png, const_cast<png_bytep>(&icon.rgba[std::size_t(y) * std::size_t(icon.size) * 4]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The classic icon image: a bitmap header of twice the height (colour, then
// mask), 32-bit BGRA rows bottom first, then the 1-bit mask padded to 32 bits.
Bytes EncodeIconBitmap(const res::IconImage& icon) {
  const int n = icon.size;
  Bytes image;
  Put32(image, 40);
  Put32(image, std::uint32_t(n));
  Put32(image, std::uint32_t(n * 2));
  Put16(image, 1);
  Put16(image, 32);
  for (int i = 0; i < 6; ++i) Put32(image, 0);
  for (int y = n - 1; y >= 0; --y)
    for (int x = 0; x < n; ++x) {
      const std::uint8_t* p = &icon.rgba[(std::size_t(y) * std::size_t(n) + std::size_t(x)) * 4];
      image.insert(image.end(), {p[2], p[1], p[0], p[3]});
    }
  const int maskStride = ((n + 31) / 32) * 4;
  for (int y = n - 1; y >= 0; --y) {
    Bytes row(std::size_t(maskStride), 0);
    for (int x = 0; x < n; ++x)
      if (icon.rgba[(std::size_t(y) * std::size_t(n) + std::size_t(x)) * 4 + 3] == 0)
        row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
    image.insert(image.end(), row.begin(), row.end());
  }
  return image;
}

// The icon file: a directory of every size, then the images; the largest
// as PNG, as the shell reads it at 256 pixels.
Bytes EncodeIco() {
  std::vector<Bytes> images;
  for (int size : res::kWindowsIconSizes) {
    res::IconImage icon = res::MakeAppIcon(size);
    images.push_back(size >= 256 ? EncodePng(icon) : EncodeIconBitmap(icon));
    if (images.back().empty()) return {};
  }
  const unsigned count = unsigned(images.size());
  Bytes file;
  Put16(file, 0);  // reserved
  Put16(file, 1);  // an icon
  Put16(file, count);
  std::uint32_t offset = 6 + 16 * count;
  for (unsigned i = 0; i < count; ++i) {
    const int size = res::kWindowsIconSizes[i];
    file.push_back(std::uint8_t(size >= 256 ? 0 : size));  // 0 stands for 256
    file.push_back(std::uint8_t(size >= 256 ? 0 : size));
    file.push_back(0);  // no palette
    file.push_back(0);
    Put16(file, 1);   // planes
    Put16(file, 32);  // bits per pixel
    Put32(file, std::uint32_t(images[i].size()));
    Put32(file, offset);
    offset += std::uint32_t(images[i].size());
  }
  for (const Bytes& image : images) file.insert(file.end(), image.begin(), image.end());
  return file;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    std::perror(path.c_str());
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  ok = std::fclose(out) == 0 && ok;
  if (!ok) std::fprintf(stderr, "dunkadoo-make-icons: cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "ico") == 0) {
    Bytes ico = EncodeIco();
    return !ico.empty() && WriteFile(argv[2], ico) ? 0 : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "png") == 0) {
    for (int size : res::kLinuxIconSizes) {
      Bytes png = EncodePng(res::MakeAppIcon(size));
      const std::string folder = std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size);
      std::error_code error;
      std::filesystem::create_directories(folder, error);
      if (png.empty() || !WriteFile(folder + "/dunkadoo.png", png)) return 1;
    }
    return 0;
  }
  std::fputs("usage: dunkadoo-make-icons png FOLDER | ico FILE\n", stderr);
  return 2;
}
