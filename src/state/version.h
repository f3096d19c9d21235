// The game's version number and the one way it is written. The title, the
// about page, the options file and `--version` all show this number, and
// CMakeLists.txt reads the project's version from the line below.
#pragma once

#include <string>

constexpr float kGameVersion = 3.07f;

// A version as five characters: a space, the units digit, a point, the
// tenths digit and the hundredths digit (3.07 -> " 3.07"). Only the
// hundredths are rounded, so that 3.07, which a float holds as 3.0699999,
// still reads 3.07. Values with no digits (negative, huge, not a number)
// are written as 0.
inline std::string VersionText(float version) {
  auto digit = [](float value) { return char('0' + (value >= 0.0f && value < 2147483520.0f ? int(value) % 10 : 0)); };
  return {' ', digit(version), '.', digit(version * 10.0f), digit(version * 100.0f + 0.5f)};
}
