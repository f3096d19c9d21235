/*
 * Passes sound requests on to the platform only while sound effects are switched on.
 */
#include "state/game_sound.h"

#include "platform/services.h"
#include "state/settings.h"

void PlayGameSound(const char* name) {
  if (Settings.soundEffects) plat::PlayNamedSound(name);
}

void PrepareGameSound(const char* name) {
  if (Settings.soundEffects) plat::PrepareSound(name);
}
