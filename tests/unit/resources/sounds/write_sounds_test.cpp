// Not a check: with DUNKADOO_WRITE_SOUNDS naming a folder, writes every
// sound there as NAME.wav for listening and inspection, and prints how long
// each took to make.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "resources/sounds/sound_table.h"

TEST(Sounds, WriteForListening) {
  const char* folder = std::getenv("DUNKADOO_WRITE_SOUNDS");
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "set DUNKADOO_WRITE_SOUNDS to a folder";
  const char* names[] = {"BOUNCE", "BEACHB", "MARBLE", "TENNIS", "RIM",     "EYE",
                         "EARTH",  "LAUGH",  "GOAL",   "CHEER",  "WHISTLE", "BUTTON"};
  for (const char* name : names) {
    auto start = std::chrono::steady_clock::now();
    std::vector<std::uint8_t> wave = snd::SynthesizeSound(name);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::string path = std::string(folder) + "/" + name + ".wav";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(wave.data(), 1, wave.size(), file);
    std::fclose(file);
    std::printf("%-8s %7zu bytes  made in %.2f ms\n", name, wave.size(), ms);
  }
}
