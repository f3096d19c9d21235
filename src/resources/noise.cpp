// Value noise on an integer lattice with a quintic fade between lattice points.
#include "resources/noise.h"

#include <cmath>
#include <cstdint>

namespace res {
namespace {

float LatticeValue(int x, int y, int z) {
  std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ std::uint32_t(z) * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return float(h & 0xFFFFFFu) / float(0x7FFFFF) - 1.0f;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The lattice point at or below v; std::floor would be a library call here.
int FloorOf(float v) {
  int whole = int(v);
  return whole - (float(whole) > v);
}

}  // namespace

float Noise3(Vec3 p) {
  int x = FloorOf(p.x), y = FloorOf(p.y), z = FloorOf(p.z);
  float fx = float(x), fy = float(y), fz = float(z);
  float tx = Fade(p.x - fx), ty = Fade(p.y - fy), tz = Fade(p.z - fz);
  float v[2][2][2];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) v[i][j][k] = LatticeValue(x + i, y + j, z + k);
  float x00 = Lerp(v[0][0][0], v[1][0][0], tx), x10 = Lerp(v[0][1][0], v[1][1][0], tx);
  float x01 = Lerp(v[0][0][1], v[1][0][1], tx), x11 = Lerp(v[0][1][1], v[1][1][1], tx);
  return Lerp(Lerp(x00, x10, ty), Lerp(x01, x11, ty), tz);
}

float Fractal3(Vec3 p, int octaves) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise3(p) * weight;
    total += weight;
    p = p * 2.03f + Vec3{17.1f, 3.7f, 9.2f};
    weight *= 0.5f;
  }
  return sum / total;
}

}  // namespace res
