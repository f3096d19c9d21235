/*
 * Supplies the vowels' formant tables and sets up the filters and pulse source that the Step
 * functions in the header then run frame by frame.
 */
#include "resources/sounds/voice.h"

#include <cmath>

namespace snd {

const Vowel kVowelAh = {{730, 1090, 2440, 3400}, {90, 110, 160, 250}};
const Vowel kVowelOoh = {{300, 870, 2240, 3300}, {70, 100, 150, 250}};
const Vowel kVowelEh = {{530, 1840, 2480, 3500}, {80, 120, 160, 250}};
const Vowel kVowelOh = {{570, 840, 2410, 3400}, {80, 100, 160, 250}};

Formants MakeFormants(int rate, const Vowel& vowel, float scale) {
  Formants f;
  for (int i = 0; i < 4; ++i) f.stage[i] = MakeResonator(rate, vowel.hz[i] * scale, vowel.bandwidth[i] * scale);
  return f;
}

void Tune(Glottis& g, float hz, int rate) {
  g.increment = hz / float(rate);
  // At its end the closing edge falls by 2 * increment / closing per frame, so this gain makes
  // that peak 1 at any pitch; hz must not be zero.
  g.gain = 0.5f * kGlottisClosing / g.increment;  // the closing slope is 2 / closing
}

}  // namespace snd
