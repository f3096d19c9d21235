// Build-time tool: paints the game's basketball with the game's own ball
// renderer and writes it as a PNG with an alpha channel, wrapped in a C++
// source file that the site serves from memory.
//   make-ball-picture OUT.cpp [OUT.png]
#include <png.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/ball_render.h"
#include "resources/canvas.h"

namespace {

// Side of the square picture in pixels. The ball's centre and radius in main follow from it.
constexpr int kSize = 96;

// The write callback for libpng, which hands over the file in pieces. Each piece must go at the
// end of the vector that png_set_write_fn registered.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

bool EncodePng(const res::Canvas& canvas, std::vector<unsigned char>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, which then returns non-zero, so a
  // failure in a later png call also ends in this branch.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendBytes, nullptr);
  png_set_IHDR(png, info, canvas.width, canvas.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  // One row buffer, refilled for each line: four bytes per pixel, as 8-bit RGBA needs, so 384
  // bytes at a width of 96.
  std::vector<png_byte> row(std::size_t(canvas.width) * 4);
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(canvas.width) + std::size_t(x);
      // PNG wants colours that are not multiplied by alpha, so they are divided by the coverage: a
      // stored 0.4 at coverage 0.5 becomes 0.8. A pixel with no coverage gets a default Rgb, which
      // avoids a division by zero.
      const float a = canvas.cover[i];
      // The canvas keeps colours premultiplied by their coverage.
      const res::Rgb c = a > 0 ? canvas.colour[i] * (1.0f / a) : res::Rgb{};
      png_byte* p = &row[std::size_t(x) * 4];
      p[0] = png_byte(res::ToByte(c.r));
      p[1] = png_byte(res::ToByte(c.g));
      p[2] = png_byte(res::ToByte(c.b));
      p[3] = png_byte(res::ToByte(a));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WriteFile(const char* path, const std::string& bytes) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the test so that the file is closed even after a short write. Its result
  // counts too, since buffered bytes may fail to reach the disk only then.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: make-ball-picture OUT.cpp [OUT.png]\n", stderr);
    return 2;
  }
  res::Canvas canvas = res::MakeCanvas(kSize, kSize);
  // Centre 48 and radius 47 leave one pixel free on each side for the ball's edge.
  res::PaintBall(canvas, kSize / 2.0f, kSize / 2.0f, kSize / 2.0f - 1, res::BallKind::Basketball, 0.5f);
  std::vector<unsigned char> png;
  if (!EncodePng(canvas, &png)) {
    std::fputs("make-ball-picture: PNG encoding failed\n", stderr);
    return 1;
  }
  std::string source =
      "// Made at build time by make-ball-picture: the ball picture as PNG.\n"
      "#include \"ball_picture.h\"\n\nnamespace {\nconst unsigned char kBytes[] = {";
  // The bytes are written as decimal numbers, 20 to a line, so zero bytes and quotes need no
  // escaping. The generated function takes the length from sizeof, so a zero byte does not cut the
  // picture short.
  for (std::size_t i = 0; i < png.size(); ++i) {
    source += (i % 20 == 0) ? "\n  " : " ";
    source += std::to_string(png[i]) + ",";
  }
  source +=
      "\n};\n}  // namespace\n\nstd::string_view BallPicturePng() {\n"
      "  return {reinterpret_cast<const char*>(kBytes), sizeof kBytes};\n}\n";
  if (!WriteFile(argv[1], source) || (argc == 3 && !WriteFile(argv[2], std::string(png.begin(), png.end())))) {
    std::fprintf(stderr, "make-ball-picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
