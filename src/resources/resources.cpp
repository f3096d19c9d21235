// Stand-in resources of the right sizes until the real art is drawn.
#include "resources/resources.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace res {
namespace {

struct PictureSpec {
  const char* name;
  int width, height;
};

const PictureSpec kPictures[] = {
    {"BALLS", 663, 51},    {"SOCCER", 663, 51},   {"MARBLE", 663, 51}, {"BEACH", 663, 51},
    {"BASEBALL", 663, 51}, {"TENNIS", 663, 51},   {"EYE", 663, 51},    {"EARTH", 663, 51},
    {"HAPPY", 663, 51},    {"NET", 162, 372},     {"NETMASK", 162, 372}, {"NET1", 760, 79},
    {"NET1MASK", 760, 79}, {"DIGITS", 500, 40},   {"TITLE", 546, 181}, {"TITLMASK", 546, 181},
    {"MESSAGE1", 300, 100}, {"BUTTON1", 35, 35},  {"BUTTON2", 35, 35}, {"BUTTONRT", 170, 30},
    {"BUTTONR2", 170, 30}, {"BUTTONOV", 200, 70}, {"HS", 330, 87},     {"LIGHTS", 640, 74},
    {"SLIDER", 120, 22},   {"SMBALL", 20, 20},    {"SMBALLM", 20, 20}, {"SMLIGHT", 27, 13},
    {"KEY", 20, 18},       {"ARROW", 100, 27},
};

bool IsStrip(const std::string& name) {
  return name == "BALLS" || name == "SOCCER" || name == "MARBLE" || name == "BEACH" || name == "BASEBALL" ||
         name == "TENNIS" || name == "EYE" || name == "EARTH" || name == "HAPPY";
}

std::unique_ptr<plat::Bitmap> Plain(const PictureSpec& spec) {
  auto bitmap = std::make_unique<plat::Bitmap>();
  bitmap->width = spec.width;
  bitmap->height = spec.height;
  std::string name = spec.name;
  bool mask = name.find("MASK") != std::string::npos || name == "TITLMASK" || name == "SMBALLM";
  plat::Pixel fill = mask ? plat::OpaquePixel({255, 255, 255}) : plat::OpaquePixel({200, 110, 40});
  bitmap->pixels.assign(std::size_t(spec.width) * std::size_t(spec.height), fill);
  if (IsStrip(name)) {
    // Twelve orange discs and a white mask disc, black around them.
    for (int cell = 0; cell < 13; ++cell)
      for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 51; ++x) {
          int dx = x - 25, dy = y - 25;
          bool inside = dx * dx + dy * dy <= 25 * 25;
          plat::Colour colour = cell == 12 ? plat::Colour{255, 255, 255} : plat::Colour{220, 110, 30};
          bitmap->at(cell * 51 + x, y) = plat::OpaquePixel(inside ? colour : plat::Colour{});
        }
  }
  return bitmap;
}

}  // namespace

const plat::Bitmap* FindPicture(const char* name) {
  static std::map<std::string, std::unique_ptr<plat::Bitmap>> cache;
  if (name == nullptr) return nullptr;
  auto found = cache.find(name);
  if (found != cache.end()) return found->second.get();
  for (const PictureSpec& spec : kPictures)
    if (std::strcmp(spec.name, name) == 0) return (cache[name] = Plain(spec)).get();
  return nullptr;
}

plat::Bitmap* LoadPicture(const char* name) {
  const plat::Bitmap* picture = FindPicture(name);
  return picture ? plat::CopyBitmap(*picture) : nullptr;
}

const Cursor* FindCursor(const char*) { return nullptr; }
const plat::Bitmap* FindIcon(const char*) { return nullptr; }

}  // namespace res
