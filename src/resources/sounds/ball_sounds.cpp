// Floor bounces of the ball kinds: each ball is a struck body with its own
// ringing, a contact noise and the room around it.
#include <algorithm>
#include <cmath>

#include "resources/sounds/dsp.h"
#include "resources/sounds/sound_makers.h"

namespace snd {
namespace {

std::vector<float> Silence(const Clip& clip) { return std::vector<float>(FrameCount(clip), 0.0f); }

}  // namespace

Clip MakeBasketballBounce() {
  // The leather slaps the boards, the ball's air thumps low and its cavity
  // pings near 950 Hz; a gym's echo follows.
  Clip clip = MakeClip(22050, 2, 0.36f);
  std::vector<float> dry = Silence(clip);
  Rng rng{0xba11u};
  AddNoiseBurst(dry, clip.rate, 0, rng, BandPass(clip.rate, 1800, 0.7f), 0.0004f, 0.0016f, 0.5f);
  AddThump(dry, clip.rate, 0, {170, 92, 0.025f, 0.0008f, 0.038f, 1.0f});
  AddThump(dry, clip.rate, 0, {260, 215, 0.02f, 0.001f, 0.03f, 0.35f});  // the floor boards
  const Mode ring[] = {{948, 0.30f, 0.055f}, {1390, 0.10f, 0.03f}, {2045, 0.08f, 0.02f}, {520, 0.12f, 0.04f}};
  AddModes(dry, clip.rate, 0, ring, 4, 1.0f);
  MixInto(clip, Room(dry, clip.rate, 0.6f, 0.30f, 11), 0, 0, 1.0f);
  MixInto(clip, Room(dry, clip.rate, 0.6f, 0.30f, 12), 0, 1, 1.0f);
  return clip;
}

Clip MakeBeachBallBounce() {
  // A big, soft vinyl ball: a gentle puff, a low hollow body note that sags
  // and wobbles as the ball flattens and springs back ("boing").
  Clip clip = MakeClip(22050, 1, 0.38f);
  std::vector<float> dry = Silence(clip);
  Rng rng{0xbeac4u};
  AddNoiseBurst(dry, clip.rate, 0, rng, LowPass(clip.rate, 650, 0.8f), 0.004f, 0.018f, 0.6f);
  float phase = 0.0f, overtone = 0.0f, dt = 1.0f / float(clip.rate);
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float t = float(i) * dt;
    float wobble = 1.0f + 0.05f * std::sin(2.0f * kPi * 11.0f * t) * std::exp(-t / 0.12f);
    float hz = (150.0f + 75.0f * std::exp(-t / 0.06f)) * wobble;
    float rise = t < 0.006f ? 0.5f - 0.5f * std::cos(kPi * t / 0.006f) : 1.0f;
    dry[i] +=
        rise * (0.8f * std::exp(-t / 0.085f) * std::sin(phase) + 0.25f * std::exp(-t / 0.045f) * std::sin(overtone));
    phase += 2.0f * kPi * hz * dt;
    overtone += 2.0f * kPi * 2.37f * hz * dt;
  }
  const Mode cavity[] = {{455, 0.18f, 0.05f}, {730, 0.07f, 0.03f}};
  AddModes(dry, clip.rate, std::size_t(0.004f * float(clip.rate)), cavity, 2, 1.0f);
  clip.samples = Room(dry, clip.rate, 0.35f, 0.12f, 21);
  return clip;
}

Clip MakeMarbleBounce() {
  // Glass on a hard floor: a bright click that rings high, bouncing a few
  // times ever faster and softer.
  Clip clip = MakeClip(22050, 2, 0.34f);
  std::vector<float> dry = Silence(clip);
  Rng rng{0x3a4b1eu};
  float at = 0.0f, gap = 0.085f, level = 1.0f;
  for (int hit = 0; hit < 7 && at < 0.3f; ++hit) {
    std::size_t frame = std::size_t(at * float(clip.rate));
    float detune = Between(rng, 0.97f, 1.03f);
    const Mode glass[] = {{3150 * detune, 0.55f, 0.016f},
                          {5230 * detune, 0.40f, 0.011f},
                          {7420 * detune, 0.25f, 0.007f},
                          {9650 * detune, 0.15f, 0.004f},
                          {1780, 0.20f, 0.008f}};  // the tile answers
    AddModes(dry, clip.rate, frame, glass, 5, level);
    AddNoiseBurst(dry, clip.rate, frame, rng, HighPass(clip.rate, 4000, 0.7f), 0.0001f, 0.0006f, 0.5f * level);
    at += gap;
    gap *= 0.72f;
    level *= 0.62f;
  }
  MixInto(clip, Room(dry, clip.rate, 0.3f, 0.12f, 31), 0, 0, 1.0f);
  MixInto(clip, Room(dry, clip.rate, 0.3f, 0.12f, 32), 0, 1, 1.0f);
  return clip;
}

Clip MakeTennisBounce() {
  // A short hollow "pock": felt over a pressurised rubber shell.
  Clip clip = MakeClip(22050, 1, 0.17f);
  std::vector<float> dry = Silence(clip);
  Rng rng{0x7e4415u};
  AddNoiseBurst(dry, clip.rate, 0, rng, BandPass(clip.rate, 2600, 1.2f), 0.0003f, 0.0015f, 0.45f);
  const Mode shell[] = {{1160, 1.0f, 0.0085f}, {640, 0.55f, 0.011f}, {1830, 0.35f, 0.006f}, {3400, 0.20f, 0.004f}};
  AddModes(dry, clip.rate, 0, shell, 4, 1.0f);
  AddThump(dry, clip.rate, 0, {300, 220, 0.01f, 0.0005f, 0.012f, 0.4f});
  clip.samples = Room(dry, clip.rate, 0.25f, 0.10f, 41);
  return clip;
}

Clip MakeEyeBounce() {
  // Something soft and wet: a dull smack, a squelch that falls as the eye
  // flattens, a sucking peel as it lifts off, and a few bubbles.
  Clip clip = MakeClip(11025, 1, 0.34f);
  std::vector<float> dry = Silence(clip);
  Rng rng{0xe7eu};
  float dt = 1.0f / float(clip.rate);
  AddThump(dry, clip.rate, 0, {120, 70, 0.02f, 0.002f, 0.03f, 0.55f});
  Biquad squelch = BandPass(clip.rate, 1400, 4.0f);
  Biquad peel = BandPass(clip.rate, 300, 5.0f);
  Biquad mud = LowPass(clip.rate, 2500, 0.7f);
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float t = float(i) * dt;
    float n = Step(mud, Noise(rng));
    RetuneBandPass(squelch, clip.rate, 250.0f + 1150.0f * std::exp(-t / 0.045f), 4.0f);
    float rise = t < 0.004f ? t / 0.004f : 1.0f;
    dry[i] += 1.6f * rise * std::exp(-t / 0.055f) * Step(squelch, n);
    float p = t - 0.075f;  // the peel starts once the eye has flattened
    if (p > 0.0f) {
      RetuneBandPass(peel, clip.rate, 300.0f + 900.0f * (1.0f - std::exp(-p / 0.03f)), 5.0f);
      dry[i] += 1.4f * std::min(1.0f, p / 0.006f) * std::exp(-p / 0.028f) * Step(peel, n);
    }
  }
  // Bubbles ring with a rising pitch as they close.
  for (int b = 0; b < 8; ++b) {
    float onset = Between(rng, 0.01f, 0.2f);
    float hz = Between(rng, 550.0f, 1500.0f), tau = Between(rng, 0.006f, 0.014f);
    float level = Between(rng, 0.15f, 0.4f) * std::exp(-onset / 0.15f);
    std::size_t at = std::size_t(onset * float(clip.rate));
    float phase = 0.0f;
    for (std::size_t i = 0; at + i < dry.size() && float(i) * dt < 8.0f * tau; ++i) {
      float t = float(i) * dt;
      dry[at + i] += level * std::exp(-t / tau) * std::sin(phase);
      phase += 2.0f * kPi * hz * (1.0f + 40.0f * t) * dt;
    }
  }
  clip.samples = Room(dry, clip.rate, 0.2f, 0.08f, 61);
  return clip;
}

Clip MakeEarthBounce() {
  // A planet lands: a deep falling thud, a rumble of ground and a patter of
  // grit and pebbles thrown up.
  Clip clip = MakeClip(22050, 1, 0.44f);
  std::vector<float> dry = Silence(clip);
  Rng rng{0xea27u};
  float dt = 1.0f / float(clip.rate);
  AddThump(dry, clip.rate, 0, {85, 38, 0.07f, 0.003f, 0.10f, 1.0f});
  AddThump(dry, clip.rate, 0, {160, 110, 0.03f, 0.002f, 0.045f, 0.35f});
  AddNoiseBurst(dry, clip.rate, 0, rng, LowPass(clip.rate, 1200, 0.7f), 0.001f, 0.012f, 0.5f);
  Biquad low1 = LowPass(clip.rate, 220, 0.7f), low2 = LowPass(clip.rate, 220, 0.7f);
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float t = float(i) * dt;
    float rise = t < 0.012f ? t / 0.012f : 1.0f;
    dry[i] += 2.2f * rise * std::exp(-t / 0.13f) * Step(low2, Step(low1, Noise(rng)));
  }
  for (int g = 0; g < 30; ++g) {
    float onset = 0.01f + 0.25f * Uniform(rng) * Uniform(rng);
    float level = 0.22f * std::exp(-onset / 0.12f) * Between(rng, 0.3f, 1.0f);
    AddNoiseBurst(dry, clip.rate, std::size_t(onset * float(clip.rate)), rng,
                  BandPass(clip.rate, Between(rng, 700, 2600), 2.0f), 0.0003f, 0.0015f, level);
  }
  clip.samples = Room(dry, clip.rate, 0.4f, 0.15f, 71);
  return clip;
}

}  // namespace snd
