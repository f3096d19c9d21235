#include "physics/bounce_sound.h"

#include <cstdlib>

#include "state/ball.h"
#include "state/game_sound.h"
#include "state/settings.h"

namespace {

// Floor-bounce sound of each ball kind.
constexpr const char* kBounceSounds[9] = {
    "BOUNCE",  // basketball
    "BOUNCE",  // soccer ball
    "MARBLE",  // marble
    "BEACHB",  // beach ball
    "TENNIS",  // baseball
    "RIM",     // tennis ball
    "EYE",     // eyeball
    "EARTH",   // globe
    "LAUGH",   // smiley
};

// A bounce slower than this is soft: silent, and it mutes the loud ones.
constexpr int kSoftBounce = 60;

}  // namespace

const char* BounceSoundName(int ballKind) {
  if (ballKind < 0 || ballKind > 8) return kBounceSounds[0];
  return kBounceSounds[ballKind];
}

void PlayBounceSound() {
  int v = int(Ball.vy);
  if (std::abs(v) > kSoftBounce) {
    if (Ball.bounceMute == 0) PlayGameSound(BounceSoundName(Settings.ballKind));
  } else {
    --Ball.bounceMute;
  }
}
