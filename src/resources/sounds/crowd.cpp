#include "resources/sounds/crowd.h"

#include <algorithm>
#include <cmath>

namespace snd {

void AddCrowd(std::vector<float>* channels, int count, int rate, const CrowdPart& part, Rng& rng, float gain) {
  count = std::clamp(count, 1, 2);
  float dt = 1.0f / float(rate);
  std::size_t frames = channels[0].size();
  // One source bus per channel and tract size: the filtering is linear, so
  // the voices of one tract can share one vowel filter. Breath is noise, so
  // it is added per bus at the end, as loud as the breathing voices' summed
  // power in each block.
  const std::size_t block = 32;
  std::size_t blocks = frames / block + 2;
  std::vector<float> buses[2][2], breath[2][2];
  for (int c = 0; c < count; ++c)
    for (int tract = 0; tract < 2; ++tract) {
      buses[c][tract].assign(frames, 0.0f);
      breath[c][tract].assign(blocks, 0.0f);
    }
  for (int v = 0; v < part.voices; ++v) {
    bool isHigh = v % 2 == 1;
    std::vector<float>& bus = buses[(v / 2) % count][isHigh ? 1 : 0];
    std::vector<float>& power = breath[(v / 2) % count][isHigh ? 1 : 0];
    float centre = std::sqrt(part.lowHz * part.highHz);
    float base = isHigh ? Between(rng, centre, part.highHz) : Between(rng, part.lowHz, centre);
    float onset = part.start + part.spread * Uniform(rng);
    float length = part.length * Between(rng, 0.8f, 1.2f);
    float loudness = Between(rng, 0.4f, 1.0f);
    float vibratoHz = Between(rng, 4.5f, 6.5f), vibratoPhase = Between(rng, 0.0f, 2.0f * kPi);
    float peakAt = Between(rng, 0.25f, 0.5f);
    Glottis glottis;
    glottis.phase = Uniform(rng);
    std::size_t at = std::size_t(onset * float(rate));
    std::size_t voiceFrames = std::min(std::size_t(length * float(rate)), at < frames ? frames - at : 0);
    // Pitch and loudness move slowly: work them out once a block and ramp
    // the loudness in between.
    float level = 0.0f;
    float voicedShare = 1.0f - part.breath;
    for (std::size_t b = 0; b < voiceFrames; b += block) {
      float t = float(b + block) * dt, u = std::min(1.0f, t / length);
      float glide = u < peakAt ? 1.0f + part.rise * std::sin(0.5f * kPi * u / peakAt)
                               : 1.0f + part.rise - (part.rise + part.fall) * (u - peakAt) / (1.0f - peakAt);
      float hz = base * glide * (1.0f + 0.012f * std::sin(2.0f * kPi * vibratoHz * t + vibratoPhase));
      // Swells to the peak of the glide, then dies away.
      float shape = u < peakAt ? 0.6f + 0.4f * std::sin(0.5f * kPi * u / peakAt)
                               : 0.5f + 0.5f * std::cos(kPi * (u - peakAt) / (1.0f - peakAt));
      float target = loudness * std::min(1.0f, t / 0.08f) * shape;
      float stepLevel = (target - level) / float(block);
      Tune(glottis, hz, rate);
      float* out = bus.data() + at;
      for (std::size_t i = b; i < std::min(voiceFrames, b + block); ++i) {
        level += stepLevel;
        out[i] += level * voicedShare * Step(glottis);
      }
      power[(at + b) / block + 1] += target * target;
    }
  }
  float perVoice = gain / std::sqrt(float(std::max(1, part.voices)));
  float breathShare = 1.5f * part.breath;
  for (int c = 0; c < count; ++c)
    for (int tract = 0; tract < 2; ++tract)
      for (std::size_t i = 0; i < frames; ++i) {
        const std::vector<float>& power = breath[c][tract];
        float between = float(i % block) / float(block);
        float energy = (1.0f - between) * power[i / block] + between * power[i / block + 1];
        buses[c][tract][i] += breathShare * std::sqrt(energy) * Noise(rng);
      }
  for (int c = 0; c < count; ++c) {
    Formants lowTract = MakeFormants(rate, *part.vowel, 1.0f);
    Formants highTract = MakeFormants(rate, *part.vowel, 1.18f);
    for (std::size_t i = 0; i < frames; ++i)
      channels[c][i] += perVoice * (Step(lowTract, buses[c][0][i]) + Step(highTract, buses[c][1][i]));
  }
}

void AddClaps(std::vector<float>& signal, int rate, Rng& rng, float start, float end, int clappers, float gain) {
  for (int c = 0; c < clappers; ++c) {
    float period = Between(rng, 0.17f, 0.28f);
    float hz = Between(rng, 900.0f, 2400.0f);
    float loudness = Between(rng, 0.4f, 1.0f);
    for (float t = start + Between(rng, 0.0f, 0.25f); t < end; t += period + Between(rng, -0.012f, 0.012f)) {
      // Claps grow quickly as the crowd joins in and thin out towards the end.
      float swell = std::min(1.0f, (t - start) / 0.2f) * std::min(1.0f, (end - t) / 0.5f);
      std::size_t at = std::size_t(t * float(rate));
      AddNoiseBurst(signal, rate, at, rng, BandPass(rate, hz, 1.4f), 0.0004f, 0.005f, gain * loudness * swell);
    }
  }
}

}  // namespace snd
