/*
 * Looks up a sound by name and turns its recipe into encoded wave bytes. Synthesize runs the
 * maker, then FinishClip, then EncodeWave, in that order because the encoder must see the final
 * levels. SynthesizeSound does this work on each call, while FindSound keeps the bytes in an array
 * indexed like kRecipes.
 */
#include "resources/sounds/sound_table.h"

#include <cstring>

#include "resources/resources.h"
#include "resources/sounds/sound_makers.h"
#include "resources/sounds/wave_file.h"

namespace snd {
namespace {

// The fades are in seconds, and peak is the largest absolute sample after FinishClip.
struct Recipe {
  const char* name;
  Clip (*make)();
  float peak;  // how loud against the others
  float fadeIn, fadeOut;
};

const Recipe kRecipes[] = {
    {"BOUNCE", MakeBasketballBounce, 0.89f, 0.0005f, 0.06f},
    {"BEACHB", MakeBeachBallBounce, 0.80f, 0.001f, 0.08f},
    {"MARBLE", MakeMarbleBounce, 0.70f, 0.0002f, 0.04f},
    {"TENNIS", MakeTennisBounce, 0.80f, 0.0003f, 0.03f},
    {"RIM", MakeRimClang, 0.80f, 0.0003f, 0.15f},
    {"EYE", MakeEyeBounce, 0.85f, 0.001f, 0.06f},
    {"EARTH", MakeEarthBounce, 0.89f, 0.001f, 0.08f},
    {"LAUGH", MakeLaugh, 0.85f, 0.002f, 0.05f},
    {"GOAL", MakeGoal, 0.85f, 0.002f, 0.2f},
    {"CHEER", MakeCheer, 0.85f, 0.01f, 0.3f},
    {"WHISTLE", MakeWhistle, 0.75f, 0.002f, 0.06f},
    {"BUTTON", MakeButtonClick, 0.60f, 0.0002f, 0.02f},
};
// Also sizes the cache in FindSound, so a new row gets its slot automatically.
constexpr int kRecipeCount = int(sizeof kRecipes / sizeof kRecipes[0]);

// Matches the exact name, case included; null or unknown gives -1.
int RecipeIndex(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < kRecipeCount; ++i)
    if (std::strcmp(kRecipes[i].name, name) == 0) return i;
  return -1;
}

std::vector<std::uint8_t> Synthesize(const Recipe& recipe) {
  Clip clip = recipe.make();
  FinishClip(clip, recipe.peak, recipe.fadeIn, recipe.fadeOut);
  return EncodeWave(clip);
}

}  // namespace

// An unknown name gives an empty vector.
std::vector<std::uint8_t> SynthesizeSound(const char* name) {
  int index = RecipeIndex(name);
  return index < 0 ? std::vector<std::uint8_t>() : Synthesize(kRecipes[index]);
}

}  // namespace snd

namespace res {

bool FindSound(const char* name, Sound* sound) {
  // Each sound is made on its first request and kept for the whole run.
  static std::vector<std::uint8_t> made[snd::kRecipeCount];
  int index = snd::RecipeIndex(name);
  if (index < 0) return false;
  if (made[index].empty()) made[index] = snd::Synthesize(snd::kRecipes[index]);
  // The pointer leads into the cache, whose filled entries are not changed again. A null sound
  // still gets the bytes made, so a call can prepare them early.
  if (sound != nullptr) *sound = Sound{made[index].data(), made[index].size()};
  return true;
}

// Checks the table only, without synthesizing anything.
bool HasSound(const char* name) { return snd::RecipeIndex(name) >= 0; }

}  // namespace res
