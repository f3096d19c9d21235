// The crowd's two moments: a basket (the net's swish and an "ooh") and a
// clean three-pointer (a cheer with applause).
#include <cmath>

#include "resources/sounds/crowd.h"
#include "resources/sounds/sound_makers.h"

namespace snd {
namespace {

// The ball drops through the nylon: a breathy rush whose brightness falls
// as the net closes behind the ball, with a few strands flicking.
std::vector<float> Swish(int rate, std::size_t frames, Rng& rng) {
  std::vector<float> out(frames, 0.0f);
  float dt = 1.0f / float(rate);
  Biquad band = BandPass(rate, 6000, 0.9f);
  Biquad air = HighPass(rate, 3000, 0.7f);
  for (std::size_t i = 0; i < frames; ++i) {
    float t = float(i) * dt;
    float rise = t < 0.025f ? 0.5f - 0.5f * std::cos(kPi * t / 0.025f) : 1.0f;
    float envelope = rise * (t < 0.09f ? 1.0f : std::exp(-(t - 0.09f) / 0.06f));
    RetuneBandPass(band, rate, 2400.0f + 4200.0f * std::exp(-t / 0.08f), 0.9f);
    out[i] = envelope * (1.4f * Step(band, Noise(rng)) + 0.4f * Step(air, Noise(rng)));
    if (t > 0.6f) break;
  }
  for (int s = 0; s < 6; ++s) {
    std::size_t at = std::size_t(Between(rng, 0.01f, 0.14f) * float(rate));
    AddNoiseBurst(out, rate, at, rng, BandPass(rate, Between(rng, 3000, 7000), 2.0f), 0.0003f, 0.003f, 0.35f);
  }
  return out;
}

}  // namespace

Clip MakeGoal() {
  Clip clip = MakeClip(22050, 2, 1.35f);
  std::size_t frames = FrameCount(clip);
  Rng rng{0x60a1u};
  std::vector<float> swish = Swish(clip.rate, frames, rng);
  // The net sits to the right: the swish leans that way.
  MixInto(clip, swish, 0, 0, 0.75f);
  MixInto(clip, swish, 0, 1, 1.0f);
  const CrowdPart ooh = {&kVowelOoh, 24, 0.12f, 0.12f, 1.0f, 115.0f, 290.0f, 0.12f, 0.22f, 0.15f};
  std::vector<float> sides[2] = {std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)};
  AddCrowd(sides, 2, clip.rate, ooh, rng, 1.0f);
  // Each ear hears its own side of the stands, and a little of the other.
  for (int channel = 0; channel < 2; ++channel) {
    MixInto(clip, Room(sides[channel], clip.rate, 1.0f, 0.35f, 91 + channel), 0, channel, 1.0f);
    MixInto(clip, sides[1 - channel], 0, channel, 0.35f);
  }
  return clip;
}

Clip MakeCheer() {
  Clip clip = MakeClip(11025, 1, 1.75f);
  std::vector<float> crowd(FrameCount(clip), 0.0f);
  Rng rng{0xc4ee7u};
  // "Yeah!", "hey!", "woo!": shouted voices gliding up, some hoarse.
  const CrowdPart yeah = {&kVowelEh, 12, 0.02f, 0.15f, 1.25f, 170.0f, 420.0f, 0.25f, 0.30f, 0.35f};
  const CrowdPart hurrah = {&kVowelAh, 12, 0.0f, 0.2f, 1.4f, 160.0f, 400.0f, 0.18f, 0.28f, 0.45f};
  const CrowdPart woo = {&kVowelOoh, 8, 0.05f, 0.25f, 1.1f, 260.0f, 520.0f, 0.35f, 0.25f, 0.2f};
  const CrowdPart roar = {&kVowelOh, 10, 0.0f, 0.1f, 1.6f, 140.0f, 330.0f, 0.1f, 0.25f, 0.8f};
  AddCrowd(&crowd, 1, clip.rate, yeah, rng, 0.5f);
  AddCrowd(&crowd, 1, clip.rate, hurrah, rng, 0.5f);
  AddCrowd(&crowd, 1, clip.rate, woo, rng, 0.35f);
  AddCrowd(&crowd, 1, clip.rate, roar, rng, 0.5f);
  // Open mouths shouting are brighter than the bare formants: tilt up.
  for (std::size_t i = crowd.size() - 1; i > 0; --i) crowd[i] -= 0.75f * crowd[i - 1];
  AddClaps(crowd, clip.rate, rng, 0.08f, 1.7f, 20, 0.9f);
  clip.samples = Room(crowd, clip.rate, 1.1f, 0.35f, 101);
  return clip;
}

}  // namespace snd
