// Sound: the game's WAVE resources played from memory, asynchronously. A new
// sound cuts off the one playing; without audio PlaySound just fails.
#include "platform/services.h"
#include "platform/win32/win32_desktop.h"

#include <mmsystem.h>
#include "resources/resources.h"

namespace plat {

void PlayNamedSound(const char* name) {
  res::Sound sound{};
  if (!name || !res::FindSound(name, &sound) || !sound.bytes) return;
  PlaySoundA(reinterpret_cast<LPCSTR>(sound.bytes), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

// The sound is made now: the game asks for it just before a pause.
void PrepareSound(const char* name) {
  if (name) res::FindSound(name, nullptr);
}

}  // namespace plat
