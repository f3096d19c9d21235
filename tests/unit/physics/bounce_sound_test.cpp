// Bounce sounds by ball kind and the mute counter that quiets them.
#include <string>
#include <vector>

#include "physics/bounce_sound.h"
#include "physics_fixture.h"

namespace {

// Plays bounces through PlayBounceSound and checks which sounds were recorded and how the mute
// counter moved. The helper takes the recorded sounds away as it reads them, so each check sees
// just those since the last one. The tests set the speed, the ball kind, the sound setting and the
// counter in Settings and Ball before the call.
std::vector<std::string> SoundNames() {
  std::vector<std::string> names;
  for (const sim::SoundRecord& s : sim::TakeSounds()) names.push_back(s.name);
  return names;
}

}  // namespace

TEST_F(PhysicsTest, EachBallKindHasItsBounceSound) {
  const char* expected[9] = {"BOUNCE", "BOUNCE", "MARBLE", "BEACHB", "TENNIS", "RIM", "EYE", "EARTH", "LAUGH"};
  for (int kind = 0; kind < 9; ++kind) {
    SCOPED_TRACE(kind);
    Settings.ballKind = kind;
    Ball.bounceMute = 0;
    // 300 is a loud bounce and the counter is 0, so the ball kind alone decides the sound.
    Ball.vy = 300.0f;
    PlayBounceSound();
    EXPECT_EQ(SoundNames(), std::vector<std::string>{expected[kind]});
  }
}

// A soft bounce counts the mute counter down; a loud bounce plays only
// while it is 0. The counter counts with sound off too.
TEST_F(PhysicsTest, SoftBounceMutesTheLoudOnes) {
  struct Bounce {
    float vy;
    int muteAfter;
    bool plays;
  };
  struct Case {
    const char* what;
    int sound;
    int muteBefore;
    std::vector<Bounce> bounces;
  };
  const std::vector<Case> cases = {
      {"loud, soft, then loud is silent", 1, 0, {{300.0f, 0, true}, {60.9f, -1, false}, {300.0f, -1, false}}},
      {"61 is loud, 60 is soft", 1, 0, {{61.0f, 0, true}, {60.0f, -1, false}}},
      {"downwards counts by magnitude", 1, 0, {{-61.0f, 0, true}, {-60.0f, -1, false}}},
      {"no lower limit", 1, 0, {{10.0f, -1, false}, {5.0f, -2, false}, {0.0f, -3, false}}},
      {"after a clean three-pointer", 1, 3, {{300.0f, 3, false}, {30.0f, 2, false}}},
      {"sound off still counts", 0, 0, {{300.0f, 0, false}, {30.0f, -1, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings.soundEffects = c.sound;
    // Set once per case, since the counter carries over from bounce to bounce: speeds 10, 5 and 0
    // take it from 0 to -1, -2 and -3.
    Ball.bounceMute = c.muteBefore;
    for (const Bounce& b : c.bounces) {
      Ball.vy = b.vy;
      PlayBounceSound();
      EXPECT_EQ(Ball.bounceMute, b.muteAfter) << "vy " << b.vy;
      EXPECT_EQ(SoundNames().size(), b.plays ? 1u : 0u) << "vy " << b.vy;
    }
  }
}
