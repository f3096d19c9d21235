// A sound being made: float samples in [-1, 1], interleaved by channel.
#pragma once

#include <cstddef>
#include <vector>

namespace snd {

struct Clip {
  int rate = 22050;
  int channels = 1;
  std::vector<float> samples;  // frame-major: frame 0 left, frame 0 right, ...
};

Clip MakeClip(int rate, int channels, float seconds);
std::size_t FrameCount(const Clip& clip);
// Seconds to whole frames at the clip's rate.
std::size_t Frames(const Clip& clip, float seconds);

// Adds a mono signal into one channel (or every channel when channel < 0),
// starting at frame `at`, scaled by gain; what runs past the end is dropped.
void MixInto(Clip& clip, const std::vector<float>& mono, std::size_t at, int channel, float gain);

// Ready for playing: removes any DC offset, fades in and out so neither end
// clicks, and scales so the loudest sample is exactly peak.
void FinishClip(Clip& clip, float peak, float fadeInSeconds, float fadeOutSeconds);

}  // namespace snd
