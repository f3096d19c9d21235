// A human voice in miniature: a glottal pulse train shaped by the formants
// of a vowel. The laugh and the crowds are made of these.
#pragma once

#include "resources/sounds/dsp.h"

namespace snd {

struct Vowel {
  float hz[4];  // formant centres of an adult male voice
  float bandwidth[4];
};
extern const Vowel kVowelAh;   // "ha", "hurrah"
extern const Vowel kVowelOoh;  // "ooh"
extern const Vowel kVowelEh;   // "yeah"
extern const Vowel kVowelOh;   // "oh", "woah"

// The vocal tract as four resonances in a row; scale > 1 shortens the tract
// (women, children: about 1.15 to 1.3).
struct Formants {
  Resonator stage[4];
};
Formants MakeFormants(int rate, const Vowel& vowel, float scale);
inline float Step(Formants& formants, float x) {
  for (Resonator& r : formants.stage) x = Step(r, x);
  return x;
}

// The glottis: the slope of the air flow through vibrating vocal folds,
// one pulse per period, with its sharp closing edge. Tune sets the pitch;
// Step gives about unit-level pulses at any pitch.
struct Glottis {
  float phase = 0;
  float lastFlow = 0;
  float increment = 0;  // of phase per frame
  float gain = 0;
};
void Tune(Glottis& glottis, float hz, int rate);

// A polynomial form of Rosenberg's pulse: the folds open smoothly over 40%
// of the period and snap shut over the next 16%, then stay closed. Its slope
// is what the mouth radiates. Inline: the crowds call it for every voice and
// frame.
constexpr float kGlottisOpening = 0.40f, kGlottisClosing = 0.16f;
inline float Step(Glottis& g) {
  float p = g.phase;
  float flow = 0.0f;
  if (p < kGlottisOpening) {
    float x = p * (1.0f / kGlottisOpening);
    flow = x * x * (3.0f - 2.0f * x);
  } else if (p < kGlottisOpening + kGlottisClosing) {
    float x = (p - kGlottisOpening) * (1.0f / kGlottisClosing);
    flow = 1.0f - x * x;
  }
  float slope = flow - g.lastFlow;
  g.lastFlow = flow;
  g.phase += g.increment;
  if (g.phase >= 1.0f) g.phase -= 1.0f;
  return slope * g.gain;
}

}  // namespace snd
