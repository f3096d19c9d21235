// A cheerful "ha-ha-ha-ha": each syllable a breath of "h" turning into a
// voiced "a" whose pitch falls, each one a little lower than the last.
#include <algorithm>
#include <cmath>

#include "resources/sounds/sound_makers.h"
#include "resources/sounds/voice.h"

namespace snd {
namespace {

struct Syllable {
  float start, breath, voiced, hz;
};

}  // namespace

Clip MakeLaugh() {
  Clip clip = MakeClip(22050, 1, 0.80f);
  std::vector<float> dry(FrameCount(clip), 0.0f);
  Rng rng{0x4a4a4au};
  const Syllable syllables[] = {
      {0.010f, 0.040f, 0.105f, 300},
      {0.185f, 0.035f, 0.105f, 284},
      {0.355f, 0.035f, 0.110f, 270},
      {0.530f, 0.035f, 0.190f, 258},
  };
  float dt = 1.0f / float(clip.rate);
  Formants mouth = MakeFormants(clip.rate, kVowelAh, 1.17f);
  Glottis glottis;
  float wander = 0.0f;
  for (const Syllable& s : syllables) {
    std::size_t at = std::size_t(s.start * float(clip.rate));
    std::size_t length = std::size_t((s.breath + s.voiced + 0.03f) * float(clip.rate));
    for (std::size_t i = 0; i < length && at + i < dry.size(); ++i) {
      float t = float(i) * dt;
      // "h": breath rising then handing over to the voice.
      float h = t < s.breath ? std::sin(0.5f * kPi * t / s.breath) : std::exp(-(t - s.breath) / 0.012f);
      float v = 0.0f;
      float tv = t - s.breath;
      if (tv > 0.0f) {
        float rise = tv < 0.015f ? 0.5f - 0.5f * std::cos(kPi * tv / 0.015f) : 1.0f;
        float fall = std::exp(-std::max(0.0f, tv - 0.35f * s.voiced) / (0.3f * s.voiced));
        v = rise * fall;
      }
      wander = 0.995f * wander + 0.005f * Noise(rng);
      float hz = s.hz * (1.0f - 0.18f * std::min(1.0f, std::max(0.0f, tv) / s.voiced)) * (1.0f + 0.6f * wander);
      Tune(glottis, hz, clip.rate);
      float source = v * Step(glottis) + (0.6f * h + 0.06f * v) * Noise(rng);
      dry[at + i] += Step(mouth, source);
    }
  }
  clip.samples = dry;
  return clip;
}

}  // namespace snd
