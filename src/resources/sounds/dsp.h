// Small signal-processing pieces the sounds are built from: a seeded noise
// source, filters and a little room.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {

constexpr float kPi = 3.14159265358979f;

// Fixed seeds make every run sound the same.
struct Rng {
  std::uint32_t state;
};
// xorshift32, inline because the crowds draw millions of values.
inline float Uniform(Rng& rng) {                          // [0, 1)
  std::uint32_t x = rng.state ? rng.state : 0x9e3779b9u;  // the state must not be zero
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  rng.state = x;
  return float(x >> 8) * (1.0f / 16777216.0f);
}
inline float Noise(Rng& rng) { return 2.0f * Uniform(rng) - 1.0f; }  // [-1, 1)
inline float Between(Rng& rng, float low, float high) { return low + (high - low) * Uniform(rng); }

// A second-order section (the usual audio cookbook forms).
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float z1 = 0, z2 = 0;
};
Biquad LowPass(int rate, float hz, float q);
Biquad HighPass(int rate, float hz, float q);
Biquad BandPass(int rate, float hz, float q);  // peak gain 1
inline float Step(Biquad& f, float x) {
  // Transposed direct form II.
  float y = f.b0 * x + f.z1;
  f.z1 = f.b1 * x - f.a1 * y + f.z2;
  f.z2 = f.b2 * x - f.a2 * y;
  return y;
}
// Moves the centre of a band-pass without clearing its state (for sweeps).
void RetuneBandPass(Biquad& filter, int rate, float hz, float q);

// A two-pole resonance of unit gain at DC; cascaded, a chain of them makes
// the formants of a vowel.
struct Resonator {
  float a = 1, b = 0, c = 0;
  float y1 = 0, y2 = 0;
};
Resonator MakeResonator(int rate, float hz, float bandwidth);
inline float Step(Resonator& r, float x) {
  float y = r.a * x + r.b * r.y1 + r.c * r.y2;
  r.y2 = r.y1;
  r.y1 = y;
  return y;
}

// A struck body's ringing: a sine at hz that decays by e every tau seconds.
struct Mode {
  float hz, amplitude, tau;
};
// Adds the modes, struck at frame `at`, into signal.
void AddModes(std::vector<float>& signal, int rate, std::size_t at, const Mode* modes, int count, float gain);

// A thud: a sine that glides from startHz towards endHz (by e every glide
// seconds), rising over attack seconds and decaying by e every tau seconds.
struct Thump {
  float startHz, endHz, glide, attack, tau, amplitude;
};
void AddThump(std::vector<float>& signal, int rate, std::size_t at, const Thump& thump);

// A burst of noise through filter with the same rise and decay; the burst
// ends once it has died away.
void AddNoiseBurst(std::vector<float>& signal, int rate, std::size_t at, Rng& rng, Biquad filter, float attack,
                   float tau, float amplitude);

// A small room: a few damped echoes that thicken the dry sound. Different
// seeds give the two ears different rooms.
std::vector<float> Room(const std::vector<float>& dry, int rate, float seconds, float wet, std::uint32_t seed);

}  // namespace snd
