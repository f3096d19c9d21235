/*
 * Checks the last two stages of making a sound: finishing a clip of float samples, and encoding it
 * as a 16-bit wave file. The encoder is tested by decoding its bytes again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "resources/sounds/clip.h"
#include "resources/sounds/wave_file.h"
#include "wave_reader.h"

namespace {

TEST(WaveFile, SamplesRoundTripAndOverloadsAreLimited) {
  snd::Clip clip;
  clip.rate = 11025;
  clip.channels = 2;
  // Samples alternate left and right, so these six make three frames. The last two lie outside -1
  // to 1 and must come back as 1 and -1.
  clip.samples = {0.5f, -0.5f, -1.0f, 1.0f, 1.5f, -3.0f};
  std::vector<std::uint8_t> wave = snd::EncodeWave(clip);
  // A 44-byte header, then six samples of two bytes.
  ASSERT_EQ(wave.size(), 44u + 12u);
  sound_test::Decoded d;
  ASSERT_EQ(sound_test::DecodeWave(wave.data(), wave.size(), &d), "");
  EXPECT_EQ(d.rate, 11025);
  EXPECT_EQ(d.bits, 16);
  ASSERT_EQ(d.channel.size(), 2u);
  ASSERT_EQ(d.channel[0].size(), 3u);
  const float left[] = {0.5f, -1.0f, 1.0f}, right[] = {-0.5f, 1.0f, -1.0f};
  for (int f = 0; f < 3; ++f) {
    EXPECT_NEAR(d.channel[0][f], left[f], 1e-4f) << f;
    EXPECT_NEAR(d.channel[1][f], right[f], 1e-4f) << f;
  }
}

TEST(WaveFile, FinishingRemovesOffsetFadesBothEndsAndSetsThePeak) {
  snd::Clip clip = snd::MakeClip(22050, 2, 0.2f);
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = 0.7f + 3.0f * std::sin(0.05f * float(i));  // loud, with an offset
  snd::FinishClip(clip, 0.8f, 0.002f, 0.02f);
  float peak = 0, sum = 0;
  for (float s : clip.samples) {
    peak = std::max(peak, std::fabs(s));
    sum += s;
  }
  EXPECT_NEAR(peak, 0.8f, 1e-5f);
  EXPECT_LT(std::fabs(sum / float(clip.samples.size())), 0.02f);
  // Both samples of the first and of the last stereo frame must be zero.
  EXPECT_EQ(clip.samples[0], 0.0f);
  EXPECT_EQ(clip.samples[1], 0.0f);
  EXPECT_EQ(clip.samples[clip.samples.size() - 1], 0.0f);
  EXPECT_EQ(clip.samples[clip.samples.size() - 2], 0.0f);
}

}  // namespace
