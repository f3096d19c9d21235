/*
 * Picks a whole-number drawing scale from the first usable source: the game's own setting, then
 * the toolkit's, then the screen's dpi. An unusable setting leaves a line in the note and the next
 * source is tried; an unset or empty one is passed over silently.
 */
#include "platform/common/screen_scale.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace common {

int ScaleForDpi(double dpi) {
  // Written as a negation so that NaN also gives 1.
  if (!(dpi > 0)) return 1;
  // Rounds to the nearest whole scale, halves upwards: 144 dpi gives 1.5 and so 2, while 143 gives
  // 1.
  double scale = std::floor(dpi / 96.0 + 0.5);
  return scale < 1 ? 1 : scale > kMaxScale ? kMaxScale : int(scale);
}

namespace {

// Reads one setting into *scale; false when it is not set or not usable.
bool ReadSetting(const char* name, const char* value, int* scale, std::string* note) {
  if (!value || !*value) return false;
  char* end = nullptr;
  errno = 0;
  long number = std::strtol(value, &end, 10);
  // The whole text must be a number: "2x" stops before its end, and a value too large for long
  // sets errno.
  bool whole = end != value && *end == '\0' && errno == 0;
  if (!whole || number < 1) {
    *note += std::string(name) + "=\"" + value + "\" is not a scale from 1 to " + std::to_string(kMaxScale) +
             "; it is ignored\n";
    return false;
  }
  if (number > kMaxScale) {
    *note += std::string(name) + "=" + value + " is more than the game draws; it draws at " +
             std::to_string(kMaxScale) + "\n";
    number = kMaxScale;
  }
  *scale = int(number);
  return true;
}

}  // namespace

ScaleChoice ChooseScale(const char* ownSetting, const char* toolkitSetting, double dpi) {
  ScaleChoice choice;
  if (ReadSetting("DUNKADOO_SCALE", ownSetting, &choice.scale, &choice.note)) return choice;
  if (ReadSetting("GDK_SCALE", toolkitSetting, &choice.scale, &choice.note)) return choice;
  choice.scale = ScaleForDpi(dpi);
  return choice;
}

}  // namespace common
