// A menu button: the crisp tick of a small plastic key going down and the
// softer tock of it landing.
#include "resources/sounds/dsp.h"
#include "resources/sounds/sound_makers.h"

namespace snd {

Clip MakeButtonClick() {
  Clip clip = MakeClip(11025, 1, 0.07f);
  std::vector<float> dry(FrameCount(clip), 0.0f);
  Rng rng{0xb077u};
  AddNoiseBurst(dry, clip.rate, 0, rng, BandPass(clip.rate, 3500, 1.5f), 0.0002f, 0.0008f, 0.8f);
  const Mode tick[] = {{2650, 0.9f, 0.0025f}, {4100, 0.4f, 0.0015f}};
  AddModes(dry, clip.rate, 0, tick, 2, 1.0f);
  std::size_t landing = Frames(clip, 0.011f);
  const Mode tock[] = {{1250, 0.55f, 0.005f}, {720, 0.35f, 0.007f}};
  AddModes(dry, clip.rate, landing, tock, 2, 1.0f);
  AddNoiseBurst(dry, clip.rate, landing, rng, BandPass(clip.rate, 1800, 1.2f), 0.0002f, 0.001f, 0.3f);
  clip.samples = dry;
  return clip;
}

}  // namespace snd
