/*
 * Computes filter coefficients, adds modes, thumps and noise bursts to a mono signal, and puts a
 * finished signal in a room. Filters carry their own state, which Step advances by one sample, so
 * each signal needs its own. The Add functions sum into the signal and stop at its end, which lets
 * layers overlap. Bursts also draw from the caller's Rng, so reordering them changes the noise
 * that follows. Room returns a new signal as long as the dry one, cutting any longer tail.
 */
#include "resources/sounds/dsp.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

// Dividing by a0 here lets Step leave it out. The state z1 and z2 starts at zero.
Biquad Normalised(float b0, float b1, float b2, float a0, float a1, float a2) {
  Biquad f;
  f.b0 = b0 / a0;
  f.b1 = b1 / a0;
  f.b2 = b2 / a0;
  f.a1 = a1 / a0;
  f.a2 = a2 / a0;
  return f;
}

// Keeps a centre frequency safely below the Nyquist limit.
float Clamp(int rate, float hz) { return std::clamp(hz, 10.0f, 0.45f * float(rate)); }

}  // namespace

// At DC both numerator and denominator sum to 2 - 2c, so the lows pass at gain 1. q must not be
// zero.
Biquad LowPass(int rate, float hz, float q) {
  float w = 2.0f * kPi * Clamp(rate, hz) / float(rate);
  float alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
  return Normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad HighPass(int rate, float hz, float q) {
  float w = 2.0f * kPi * Clamp(rate, hz) / float(rate);
  float alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
  return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad BandPass(int rate, float hz, float q) {
  float w = 2.0f * kPi * Clamp(rate, hz) / float(rate);
  float alpha = std::sin(w) / (2.0f * q), c = std::cos(w);
  return Normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Swish retunes on each sample; if z1 and z2 were cleared every time, the output would shrink to
// b0 * x.
void RetuneBandPass(Biquad& filter, int rate, float hz, float q) {
  Biquad fresh = BandPass(rate, hz, q);
  fresh.z1 = filter.z1;
  fresh.z2 = filter.z2;
  filter = fresh;
}

Resonator MakeResonator(int rate, float hz, float bandwidth) {
  float t = 1.0f / float(rate);
  Resonator r;
  // The poles sit at radius exp(-pi * bandwidth * t), below 1 for a positive bandwidth, so the
  // ringing dies out; c is minus that radius squared.
  r.c = -std::exp(-2.0f * kPi * bandwidth * t);
  r.b = 2.0f * std::exp(-kPi * bandwidth * t) * std::cos(2.0f * kPi * Clamp(rate, hz) * t);
  r.a = 1.0f - r.b - r.c;
  return r;
}

void AddModes(std::vector<float>& signal, int rate, std::size_t at, const Mode* modes, int count, float gain) {
  for (int m = 0; m < count; ++m) {
    const Mode& mode = modes[m];
    // A mode above half the rate would fold back to a wrong pitch, so those near or past it are
    // skipped: at 11025 the limit is 5292 Hz.
    if (mode.hz >= 0.48f * float(rate)) continue;
    // A rotating phasor with a decay factor per frame: no sin or exp per sample.
    float w = 2.0f * kPi * mode.hz / float(rate);
    float decay = std::exp(-1.0f / (mode.tau * float(rate)));
    float cr = decay * std::cos(w), ci = decay * std::sin(w);
    // The output is the imaginary part, so a mode starts at 0 and does not jump in.
    float re = 1.0f, im = 0.0f;
    float amplitude = gain * mode.amplitude;
    for (std::size_t i = at; i < signal.size(); ++i) {
      signal[i] += amplitude * im;
      float nr = re * cr - im * ci;
      im = re * ci + im * cr;
      re = nr;
      // This is the squared length: 1e-10 means a level of 1e-5, reached after about 11.5 tau.
      if (re * re + im * im < 1e-10f) break;
    }
  }
}

namespace {

// Rise then exponential fall; the rise is a raised cosine so it starts at 0.
float Envelope(float t, float attack, float tau) {
  // With an attack of 0 the test fails at t = 0, so nothing is divided by zero.
  float rise = t < attack ? 0.5f - 0.5f * std::cos(kPi * t / attack) : 1.0f;
  return rise * std::exp(-t / tau);
}

}  // namespace

void AddThump(std::vector<float>& signal, int rate, std::size_t at, const Thump& thump) {
  float phase = 0.0f, dt = 1.0f / float(rate);
  // After nine tau the level is e^-9, about 0.0001, so stopping there is not heard.
  std::size_t length = std::size_t(thump.tau * 9.0f * float(rate));
  for (std::size_t i = 0; i < length && at + i < signal.size(); ++i) {
    float t = float(i) * dt;
    float hz = thump.endHz + (thump.startHz - thump.endHz) * std::exp(-t / thump.glide);
    signal[at + i] += thump.amplitude * Envelope(t, thump.attack, thump.tau) * std::sin(phase);
    // Summing the phase step by step keeps the sine continuous while hz glides.
    phase += 2.0f * kPi * hz * dt;
  }
}

// The filter is passed by value, so the burst's ringing stays out of the caller's copy.
void AddNoiseBurst(std::vector<float>& signal, int rate, std::size_t at, Rng& rng, Biquad filter, float attack,
                   float tau, float amplitude) {
  float dt = 1.0f / float(rate);
  std::size_t length = std::size_t((attack + tau * 9.0f) * float(rate));
  // Draws one noise value per sample written, so a burst cut short by the signal's end also shifts
  // later draws.
  for (std::size_t i = 0; i < length && at + i < signal.size(); ++i)
    signal[at + i] += amplitude * Step(filter, Noise(rng) * Envelope(float(i) * dt, attack, tau));
}

std::vector<float> Room(const std::vector<float>& dry, int rate, float seconds, float wet, std::uint32_t seed) {
  // Four damped feedback combs in parallel, then two all-passes to smear them.
  Rng rng{seed};
  std::vector<float> out(dry.size(), 0.0f);
  const float combMs[4] = {29.7f, 37.1f, 41.1f, 43.7f};
  for (float ms : combMs) {
    // The seed moves each delay by up to 2 ms. At least one frame keeps p = (p + 1) % delay valid.
    std::size_t delay = std::max<std::size_t>(1, std::size_t((ms + Between(rng, -2.0f, 2.0f)) * 0.001f * float(rate)));
    // Chosen so the echoes fall to a thousandth after about the given seconds: a 37.1 ms delay and
    // 0.7 s give about 0.69 per pass.
    float feedback = std::pow(0.001f, float(delay) / float(rate) / std::max(seconds, 0.01f));
    std::vector<float> line(delay, 0.0f);
    float damped = 0.0f;
    for (std::size_t i = 0, p = 0; i < dry.size(); ++i, p = (p + 1) % delay) {
      float y = line[p];
      damped = 0.6f * y + 0.4f * damped;  // walls soak up the highs
      // y was read first, so this slot still gave the value from delay frames ago before being
      // overwritten.
      line[p] = dry[i] + feedback * damped;
      out[i] += 0.25f * y;
    }
  }
  const float allpassMs[2] = {5.0f, 1.7f};
  for (float ms : allpassMs) {
    std::size_t delay = std::max<std::size_t>(1, std::size_t(ms * 0.001f * float(rate)));
    std::vector<float> line(delay, 0.0f);
    for (std::size_t i = 0, p = 0; i < out.size(); ++i, p = (p + 1) % delay) {
      float buffered = line[p];
      float x = out[i];
      line[p] = x + 0.5f * buffered;
      // Needs the line[p] just written; with the old value the section would no longer pass all
      // frequencies equally.
      out[i] = buffered - 0.5f * line[p];
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = dry[i] + wet * out[i];
  return out;
}

}  // namespace snd
