// The ball hits the steel hoop: a clang of inharmonic ring modes, each in a
// close pair that beats, the highs dying first.
#include "resources/sounds/dsp.h"
#include "resources/sounds/sound_makers.h"

namespace snd {

Clip MakeRimClang() {
  Clip clip = MakeClip(22050, 1, 0.85f);
  std::vector<float> dry(FrameCount(clip), 0.0f);
  Rng rng{0x41au};
  // Contact: a hard tick and the dull knock of the ball itself.
  AddNoiseBurst(dry, clip.rate, 0, rng, HighPass(clip.rate, 2500, 0.7f), 0.0002f, 0.0012f, 0.7f);
  AddThump(dry, clip.rate, 0, {240, 170, 0.01f, 0.0008f, 0.018f, 0.5f});
  // The hoop's bending modes (ratios 1, 2.83, 5.42, 8.77, 12.9 of a free
  // ring), each split in two by the mounting so that it beats.
  const Mode ring[] = {
      {560, 0.40f, 0.34f},  {566, 0.30f, 0.30f},  {1585, 0.75f, 0.26f}, {1597, 0.50f, 0.22f}, {3035, 0.55f, 0.15f},
      {3051, 0.35f, 0.13f}, {4910, 0.35f, 0.08f}, {4936, 0.22f, 0.07f}, {7220, 0.18f, 0.04f},
  };
  AddModes(dry, clip.rate, 0, ring, 9, 0.6f);
  // The clang: a dense cluster of short-lived partials from the bracket and
  // the backboard, gone within a tenth of a second.
  for (int k = 0; k < 14; ++k) {
    Mode partial = {Between(rng, 900, 6500), Between(rng, 0.05f, 0.18f), Between(rng, 0.015f, 0.06f)};
    AddModes(dry, clip.rate, 0, &partial, 1, 0.6f);
  }
  clip.samples = Room(dry, clip.rate, 0.7f, 0.18f, 51);
  return clip;
}

}  // namespace snd
