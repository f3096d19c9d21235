// The referee's pea whistle, "tweet, tweet, tweeeet": a high tone that the
// spinning pea warbles in pitch and loudness, with breath in it.
#include <cmath>

#include "resources/sounds/dsp.h"
#include "resources/sounds/sound_makers.h"

namespace snd {
namespace {

// Both in seconds from the start of the clip.
struct Blast {
  float start, length;
};

}  // namespace

Clip MakeWhistle() {
  Clip clip = MakeClip(22050, 2, 1.12f);
  std::vector<float> dry(FrameCount(clip), 0.0f);
  Rng rng{0x3415u};
  // The last blast ends at 1.08 s, inside the 1.12 s clip.
  const Blast blasts[] = {{0.0f, 0.14f}, {0.23f, 0.14f}, {0.46f, 0.62f}};
  float dt = 1.0f / float(clip.rate);
  // Both filters live outside the loop and carry their state from blast to blast, while the phases
  // and the drift start again at zero.
  Biquad breath = BandPass(clip.rate, 3000, 2.5f);
  Biquad hiss = HighPass(clip.rate, 5000, 0.7f);
  for (const Blast& blast : blasts) {
    float tone = 0.0f, pea = 0.0f;
    float peaDrift = 0.0f;
    std::size_t at = std::size_t(blast.start * float(clip.rate));
    std::size_t length = std::size_t(blast.length * float(clip.rate));
    for (std::size_t i = 0; i < length && at + i < dry.size(); ++i) {
      float t = float(i) * dt;
      // Raised-cosine ramps, 15 ms in and 30 ms out, reach zero at both ends so that no blast
      // clicks.
      float attack = t < 0.015f ? 0.5f - 0.5f * std::cos(kPi * t / 0.015f) : 1.0f;
      float left = blast.length - t;
      float release = left < 0.03f ? 0.5f - 0.5f * std::cos(kPi * left / 0.03f) : 1.0f;
      float envelope = attack * release;
      // The pea spins faster as the breath builds, a little unevenly.
      peaDrift += 0.02f * Noise(rng);
      // The slight decay pulls the random walk back towards zero, so the pea's rate cannot wander
      // off.
      peaDrift *= 0.999f;
      // Climbs from 24 towards 30 turns a second, with a time constant of 0.15 s.
      float peaHz = 24.0f + 6.0f * (1.0f - std::exp(-t / 0.15f)) + peaDrift;
      float rattle = std::sin(pea) + 0.3f * std::sin(2.0f * pea);
      // The pitch starts 7% low, near 2744 Hz, and settles at 2950 Hz within a few hundredths of a
      // second.
      float hz = 2950.0f * (1.0f - 0.07f * std::exp(-t / 0.02f)) * (1.0f + 0.045f * rattle);
      float loud = envelope * (1.0f - 0.35f * (0.5f + 0.5f * rattle));
      float voice = std::sin(tone) + 0.12f * std::sin(2.0f * tone) + 0.04f * std::sin(3.0f * tone);
      float air = 1.2f * Step(breath, Noise(rng)) + 0.08f * Step(hiss, Noise(rng));
      dry[at + i] += loud * (0.8f * voice + 0.35f * air);
      tone += 2.0f * kPi * hz * dt;
      pea += 2.0f * kPi * peaHz * dt;
      // A step is far less than a full turn, so one subtraction is enough; the overtones are whole
      // multiples and do not jump.
      if (tone > 2.0f * kPi) tone -= 2.0f * kPi;
      if (pea > 2.0f * kPi) pea -= 2.0f * kPi;
    }
  }
  MixInto(clip, Room(dry, clip.rate, 0.8f, 0.22f, 81), 0, 0, 1.0f);
  MixInto(clip, Room(dry, clip.rate, 0.8f, 0.22f, 82), 0, 1, 1.0f);
  return clip;
}

}  // namespace snd
