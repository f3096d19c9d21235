// How many screen pixels each way one game pixel takes on a dense screen:
// 1, 2 or 3. The game keeps its own pixels; the backends draw its pictures
// that many times finer and translate positions to and from the screen.
#pragma once

#include <string>

namespace common {

constexpr int kMaxScale = 3;

struct ScaleChoice {
  int scale = 1;
  std::string note;  // why a setting was not taken as given; empty when all was well
};

// The scale for a screen of `dpi` dots per inch (96 a plain screen): the
// nearest whole multiple of 96, from 1 to kMaxScale; 1 when dpi is unknown
// (0 or below).
int ScaleForDpi(double dpi);

// The game's own setting (DUNKADOO_SCALE) wins, then the toolkits' one
// (GDK_SCALE), then the screen's dpi. Either setting may be null or empty
// (not set). A whole number above kMaxScale is taken as kMaxScale; anything
// else that is not 1 to kMaxScale is left aside, with a note, for the next.
ScaleChoice ChooseScale(const char* ownSetting, const char* toolkitSetting, double dpi);

// A distance in screen pixels as game pixels, rounded down (towards minus
// infinity, so that a point just left of a window is not taken for inside).
constexpr int ToGamePixels(int screenPixels, int scale) {
  return screenPixels >= 0 ? screenPixels / scale : -((scale - 1 - screenPixels) / scale);
}

}  // namespace common
