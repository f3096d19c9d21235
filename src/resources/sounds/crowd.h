// A crowd: many voices on one vowel, each with its own pitch, timing and
// glide, some voiced and some shouted breathily, and hands clapping.
#pragma once

#include <cstddef>
#include <vector>

#include "resources/sounds/dsp.h"
#include "resources/sounds/voice.h"

namespace snd {

struct CrowdPart {
  const Vowel* vowel;
  int voices;
  float start, spread;  // voices come in over [start, start + spread]
  float length;         // of one voice, give or take a fifth
  float lowHz, highHz;  // range of the voices' pitches
  float rise, fall;     // pitch glide: up by rise, then down by fall (fractions)
  float breath;         // share of breath noise in each voice, 0 to 1
};

// Adds the part into the channels (one or two), each voice into one of
// them, all of the same length; the voices split between lower and higher vocal tracts.
void AddCrowd(std::vector<float>* channels, int count, int rate, const CrowdPart& part, Rng& rng, float gain);

// Each clapper claps at a steady rate of their own between start and end,
// swelling in and dying out with the crowd.
void AddClaps(std::vector<float>& signal, int rate, Rng& rng, float start, float end, int clappers, float gain);

}  // namespace snd
