// Floating-point colours for the picture makers: 0..1 per channel.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/draw.h"

namespace res {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
constexpr Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
constexpr Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// A colour from 0..255 byte values.
constexpr Rgb Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
constexpr Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }

inline float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }
inline float SmoothStep(float edge0, float edge1, float v) {
  float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}
// Rounds half away from zero, as std::lround would, without its library call
// for each of the millions of channels the art converts.
inline int ToByte(float v) {
  float x = Clamp01(v) * 255.0f;
  int whole = int(x);
  return whole + (x - float(whole) >= 0.5f);
}
inline plat::Colour ToColour(Rgb c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b)}; }

}  // namespace res
