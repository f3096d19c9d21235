/*
 * Looks up the game's sounds by name, decodes them and checks their format, length, loudness and
 * faded ends. One table of expected values drives the tests, apart from the one for unknown names,
 * and Decode takes a name through the lookup and the wave reader to samples per channel. Further
 * tests check that a sound is kept and can be made again byte for byte, and that no two sounds are
 * alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "resources/resources.h"
#include "resources/sounds/sound_table.h"
#include "wave_reader.h"

namespace {

struct Expected {
  const char* name;
  int rate, channels;
  float maxSeconds;
};

// Bounces repeat quickly and must stay short; the button is a click.
const Expected kSounds[] = {
    {"BOUNCE", 22050, 2, 0.45f}, {"BEACHB", 22050, 1, 0.45f}, {"MARBLE", 22050, 2, 0.45f}, {"TENNIS", 22050, 1, 0.45f},
    {"RIM", 22050, 1, 2.0f},     {"EYE", 11025, 1, 0.45f},    {"EARTH", 22050, 1, 0.45f},  {"LAUGH", 22050, 1, 2.0f},
    {"GOAL", 22050, 2, 2.0f},    {"CHEER", 11025, 1, 2.0f},   {"WHISTLE", 22050, 2, 2.0f}, {"BUTTON", 11025, 1, 0.2f},
};

// A failed lookup or decode is only recorded here, and the function still returns.
sound_test::Decoded Decode(const char* name) {
  res::Sound sound{};
  EXPECT_TRUE(res::FindSound(name, &sound)) << name;
  sound_test::Decoded decoded;
  std::string error = sound_test::DecodeWave(sound.bytes, sound.size, &decoded);
  EXPECT_EQ(error, "") << name;
  return decoded;
}

float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float x : s) sum += double(x) * x;
  return s.empty() ? 0.0f : float(std::sqrt(sum / double(s.size())));
}

// The share of the signal's energy above 2 kHz, from a first difference:
// a coarse brightness that tells a thud from a click or a hiss.
float Brightness(const std::vector<float>& s, int rate) {
  double all = 0, high = 0;
  // A first difference multiplies a tone of frequency f by 2 sin(pi f / rate). Dividing by that
  // gain at 2 kHz, about 0.56 at rate 22050 and 1.08 at 11025, makes sounds of different rates
  // comparable. A 2 kHz tone gives about 1, and higher tones give more.
  float k = 2.0f * std::sin(3.14159265f * 2000.0f / float(rate));
  for (std::size_t i = 1; i < s.size(); ++i) {
    all += double(s[i]) * s[i];
    double d = (s[i] - s[i - 1]) / k;
    high += d * d;
  }
  return all > 0 ? float(high / all) : 0.0f;
}

TEST(Sounds, EveryNameIsAPlayableWaveFileOfItsFormat) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    sound_test::Decoded d = Decode(e.name);
    // This has to stop the test on a mismatch, because the lines below index the first channel.
    ASSERT_EQ(d.channels, e.channels);
    EXPECT_EQ(d.rate, e.rate);
    std::size_t frames = d.channel[0].size();
    float seconds = float(frames) / float(d.rate);
    EXPECT_GT(seconds, 0.03f);
    EXPECT_LT(seconds, e.maxSeconds);
    // One step of the sample format: the first and last samples may be off zero by no more than
    // this.
    float lsb = d.bits == 8 ? 1.0f / 128.0f : 1.0f / 32768.0f;
    for (const std::vector<float>& c : d.channel) {
      EXPECT_GT(Rms(c), 0.03f) << "too quiet to be heard";
      float peak = 0;
      for (float x : c) peak = std::max(peak, std::fabs(x));
      EXPECT_LT(peak, 0.95f) << "at or near full scale: clipped";
      EXPECT_GT(peak, 0.5f);
      // Faded in and out: neither end jumps.
      EXPECT_LE(std::fabs(c.front()), lsb);
      EXPECT_LE(std::fabs(c.back()), lsb);
    }
  }
}

TEST(Sounds, AreKeptForTheRunAndTheSameEveryTime) {
  for (const Expected& e : kSounds) {
    res::Sound first{}, second{};
    ASSERT_TRUE(res::FindSound(e.name, &first));
    ASSERT_TRUE(res::FindSound(e.name, &second));
    EXPECT_EQ(first.bytes, second.bytes) << e.name;
    std::vector<std::uint8_t> fresh = snd::SynthesizeSound(e.name);
    // The sizes are compared first, so that std::equal does not read past the end of the kept
    // bytes.
    EXPECT_TRUE(fresh.size() == first.size && std::equal(fresh.begin(), fresh.end(), first.bytes))
        << e.name << " differs between makings";
  }
}

TEST(Sounds, UnknownNamesAreNotFound) {
  const char* unknown[] = {"", "bounce", "BOUNCE2", "BOUNC", "BALLS", "SWISH", nullptr};
  for (const char* name : unknown) {
    // The 7 is a marker: a lookup that fails must not write to the caller's sound.
    res::Sound sound{nullptr, 7};
    EXPECT_FALSE(res::FindSound(name, &sound)) << (name ? name : "null");
    EXPECT_EQ(sound.size, 7u) << "left untouched";
    EXPECT_TRUE(snd::SynthesizeSound(name).empty());
  }
}

TEST(Sounds, EachSoundsDifferentFromTheOthers) {
  // No two sounds may share both their length and their brightness:
  // two names wired to one maker, or two makers that came out alike, fail.
  struct Print {
    float seconds, brightness;
  };
  std::vector<Print> prints;
  for (const Expected& e : kSounds) {
    sound_test::Decoded d = Decode(e.name);
    prints.push_back({float(d.channel[0].size()) / float(d.rate), Brightness(d.channel[0], d.rate)});
  }
  for (std::size_t a = 0; a < prints.size(); ++a)
    for (std::size_t b = a + 1; b < prints.size(); ++b) {
      float lengthRatio =
          std::max(prints[a].seconds, prints[b].seconds) / std::min(prints[a].seconds, prints[b].seconds);
      // The small term avoids a division by zero and keeps two very dull sounds from looking
      // different through tiny values.
      float brightRatio = (prints[a].brightness + 1e-3f) / (prints[b].brightness + 1e-3f);
      if (brightRatio < 1) brightRatio = 1 / brightRatio;
      // One clear difference is enough: 0.45 s against 0.43 s is a ratio of 1.047 and passes
      // whatever the brightness.
      EXPECT_TRUE(lengthRatio > 1.04f || brightRatio > 1.25f)
          << kSounds[a].name << " and " << kSounds[b].name << " are too much alike";
    }
}

}  // namespace
