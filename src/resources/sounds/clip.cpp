/*
 * Allocates clips, converts seconds to frames, mixes mono signals in and sets the final level.
 * Lengths are counted in frames, and a sample sits at frame * channels + channel. FinishClip
 * belongs last: it filters, fades and rescales what is already there, so anything mixed in
 * afterwards would miss all three.
 */
#include "resources/sounds/clip.h"

#include <algorithm>
#include <cmath>

namespace snd {

Clip MakeClip(int rate, int channels, float seconds) {
  Clip clip;
  clip.rate = rate;
  clip.channels = channels;
  // Rounds to whole frames before multiplying by channels, so no frame is left partial: 0.07 s at
  // 11025 gives 771.75, rounded to 772.
  clip.samples.assign(std::size_t(seconds * float(rate) + 0.5f) * std::size_t(channels), 0.0f);
  return clip;
}

std::size_t FrameCount(const Clip& clip) { return clip.samples.size() / std::size_t(clip.channels); }

std::size_t Frames(const Clip& clip, float seconds) {
  return seconds <= 0.0f ? 0 : std::size_t(seconds * float(clip.rate) + 0.5f);
}

void MixInto(Clip& clip, const std::vector<float>& mono, std::size_t at, int channel, float gain) {
  std::size_t frames = FrameCount(clip);
  for (std::size_t i = 0; i < mono.size() && at + i < frames; ++i)
    for (int c = 0; c < clip.channels; ++c)
      if (channel < 0 || channel == c)
        clip.samples[(at + i) * std::size_t(clip.channels) + std::size_t(c)] += gain * mono[i];
}

void FinishClip(Clip& clip, float peak, float fadeInSeconds, float fadeOutSeconds) {
  std::size_t frames = FrameCount(clip);
  if (frames == 0) return;
  std::size_t channels = std::size_t(clip.channels);
  // A one-pole high-pass at about 15 Hz takes out offsets that would thump
  // when the sound starts and stops.
  float pole = std::exp(-2.0f * 3.14159265f * 15.0f / float(clip.rate));
  for (std::size_t c = 0; c < channels; ++c) {
    float previousIn = 0.0f, previousOut = 0.0f;
    for (std::size_t f = 0; f < frames; ++f) {
      float& s = clip.samples[f * channels + c];
      // A constant input cancels in s - previousIn, and what is left decays by pole. The raw s
      // must be saved before it is overwritten, because s refers to the stored sample.
      float out = s - previousIn + pole * previousOut;
      previousIn = s;
      previousOut = out;
      s = out;
    }
  }
  // Raised-cosine ramps at both ends; the last frame is exactly silent.
  std::size_t fadeIn = std::min(frames, Frames(clip, fadeInSeconds));
  // At least one frame, so the last one gets gain 0 even when no fade-out is asked for.
  std::size_t fadeOut = std::min(frames, std::max<std::size_t>(1, Frames(clip, fadeOutSeconds)));
  for (std::size_t f = 0; f < frames; ++f) {
    float gain = 1.0f;
    if (f < fadeIn) gain *= 0.5f - 0.5f * std::cos(3.14159265f * float(f) / float(fadeIn));
    std::size_t fromEnd = frames - 1 - f;
    if (fromEnd < fadeOut) gain *= 0.5f - 0.5f * std::cos(3.14159265f * float(fromEnd) / float(fadeOut));
    for (std::size_t c = 0; c < channels; ++c) clip.samples[f * channels + c] *= gain;
  }
  // Measured after the filter and the fades, since both change the peak. A silent clip is left
  // alone, which avoids dividing by zero.
  float loudest = 0.0f;
  for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0.0f)
    for (float& s : clip.samples) s *= peak / loudest;
}

}  // namespace snd
