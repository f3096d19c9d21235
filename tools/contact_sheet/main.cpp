// Lays every picture, cursor and the icon of the game on one sheet and writes
// it as a PNG: the ball strips enlarged three times, each picture on a
// checkerboard so that black ("nothing") and see-through pixels show.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

struct Sheet {
  int width, height;
  std::vector<plat::Pixel> pixels;
};

void Put(Sheet& sheet, int x, int y, plat::Pixel p) {
  if (x >= 0 && y >= 0 && x < sheet.width && y < sheet.height) sheet.pixels[std::size_t(y) * sheet.width + x] = p;
}

// A picture at (x, y), scaled by an integer factor. Black pixels show the
// checkerboard under them when showBlack is false.
void Place(Sheet& sheet, const plat::Bitmap& picture, int x, int y, int scale) {
  for (int row = 0; row < picture.height * scale; ++row)
    for (int col = 0; col < picture.width * scale; ++col) {
      plat::Pixel p = picture.PixelAt(col / scale, row / scale);
      if (!plat::IsOpaque(p)) continue;
      Put(sheet, x + col, y + row, p | plat::kOpaque);
    }
}

void Frame(Sheet& sheet, int x, int y, int w, int h) {
  for (int i = -1; i <= w; ++i) {
    Put(sheet, x + i, y - 1, 0xFF808080u);
    Put(sheet, x + i, y + h, 0xFF808080u);
  }
  for (int j = -1; j <= h; ++j) {
    Put(sheet, x - 1, y + j, 0xFF808080u);
    Put(sheet, x + w, y + j, 0xFF808080u);
  }
}

bool WritePng(const Sheet& sheet, const char* path) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, sheet.width, sheet.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(std::size_t(sheet.width) * 3);
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      plat::Pixel p = sheet.pixels[std::size_t(y) * sheet.width + x];
      row[std::size_t(x) * 3] = png_byte(p >> 16);
      row[std::size_t(x) * 3 + 1] = png_byte(p >> 8);
      row[std::size_t(x) * 3 + 2] = png_byte(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: dunkadoo-contact-sheet OUT.png\n", stderr);
    return 2;
  }
  const char* strips[] = {"BALLS", "SOCCER", "MARBLE", "BEACH", "BASEBALL", "TENNIS", "EYE", "EARTH", "HAPPY"};
  const int stripScale = 3;
  Sheet sheet{663 * stripScale + 40, 0, {}};
  sheet.height = 20 + 9 * (51 * stripScale + 12) + 900;
  sheet.pixels.assign(std::size_t(sheet.width) * sheet.height, 0);
  // Checkerboard ground: what a desktop behind the pictures might look like.
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x)
      sheet.pixels[std::size_t(y) * sheet.width + x] = ((x / 16 + y / 16) % 2) ? 0xFFB8C4D0u : 0xFF8898A8u;

  int y = 20;
  for (const char* name : strips) {
    const plat::Bitmap* strip = res::FindPicture(name);
    if (strip) {
      // The ball cells are drawn the way the game draws them: black shows through.
      for (int row = 0; row < strip->height * stripScale; ++row)
        for (int col = 0; col < strip->width * stripScale; ++col) {
          plat::Pixel p = strip->PixelAt(col / stripScale, row / stripScale);
          if (plat::RgbOf(p) != 0) Put(sheet, 20 + col, y + row, p);
        }
    }
    y += 51 * stripScale + 12;
  }

  // The other pictures in rows, each framed; masked pictures drawn over the
  // checkerboard with their black left out, the rest as they are.
  struct Item {
    const char* name;
    bool masked;
  };
  const Item items[] = {
      {"NET", true},       {"NETMASK", false},  {"NET1", true},      {"NET1MASK", false}, {"DIGITS", false},
      {"TITLE", true},     {"TITLMASK", false}, {"MESSAGE1", false}, {"BUTTON1", false},  {"BUTTON2", false},
      {"BUTTONRT", false}, {"BUTTONR2", false}, {"BUTTONOV", false}, {"HS", false},       {"LIGHTS", false},
      {"SLIDER", false},   {"SMBALL", true},    {"SMBALLM", false},  {"SMLIGHT", false},  {"KEY", false},
      {"ARROW", false},
  };
  int x = 20, rowHeight = 0;
  y += 10;
  for (const Item& item : items) {
    const plat::Bitmap* picture = res::FindPicture(item.name);
    if (!picture) {
      std::fprintf(stderr, "missing picture %s\n", item.name);
      return 1;
    }
    int scale = picture->width <= 40 ? 3 : 1;
    int w = picture->width * scale, h = picture->height * scale;
    if (x + w + 20 > sheet.width) {
      x = 20;
      y += rowHeight + 16;
      rowHeight = 0;
    }
    if (item.masked) {
      for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
          plat::Pixel p = picture->PixelAt(col / scale, row / scale);
          if (plat::RgbOf(p) != 0) Put(sheet, x + col, y + row, p);
        }
    } else {
      Place(sheet, *picture, x, y, scale);
    }
    Frame(sheet, x, y, w, h);
    x += w + 16;
    rowHeight = std::max(rowHeight, h);
  }
  y += rowHeight + 16;
  x = 20;
  for (const char* name : {"DUNKADOO", "HARROW"}) {
    const res::Cursor* cursor = res::FindCursor(name);
    if (!cursor) return 1;
    Place(sheet, *cursor->image, x, y, 3);
    Frame(sheet, x, y, 96, 96);
    // The hot spot, marked in red.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) Put(sheet, x + cursor->hotX * 3 + i, y + cursor->hotY * 3 + j, 0xFFFF0000u);
    x += 112;
  }
  if (const plat::Bitmap* icon = res::FindIcon("BALL")) {
    Place(sheet, *icon, x, y, 3);
    Frame(sheet, x, y, 96, 96);
    x += 112;
    Place(sheet, *icon, x, y, 1);
  }
  sheet.height = std::min(sheet.height, y + 120);
  sheet.pixels.resize(std::size_t(sheet.width) * sheet.height);
  if (!WritePng(sheet, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
