// The SOUND option gates every game sound.
#include <gtest/gtest.h>

#include "platform/sim/sim.h"
#include "state/game_sound.h"
#include "state/settings.h"

// Both calls come before the one TakeSounds, so a sound let through with the option at 0 would
// appear as a second record.
TEST(GameSound, PlaysOnlyWithSoundOn) {
  sim::Reset(sim::Config{});
  Settings = SettingsRecord{};
  Settings.soundEffects = 1;
  PlayGameSound("GOAL");
  Settings.soundEffects = 0;
  PlayGameSound("CHEER");
  std::vector<sim::SoundRecord> sounds = sim::TakeSounds();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].name, "GOAL");
}
