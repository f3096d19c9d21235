// The makers of the game's sounds, one per sound. Each returns the clip at
// its own rate and channel count, not yet faded or scaled.
#pragma once

#include "resources/sounds/clip.h"

namespace snd {

Clip MakeBasketballBounce();  // "BOUNCE"
Clip MakeBeachBallBounce();   // "BEACHB"
Clip MakeMarbleBounce();      // "MARBLE"
Clip MakeTennisBounce();      // "TENNIS"
Clip MakeEyeBounce();         // "EYE"
Clip MakeEarthBounce();       // "EARTH"
Clip MakeRimClang();          // "RIM"
Clip MakeLaugh();             // "LAUGH"
Clip MakeGoal();              // "GOAL"
Clip MakeCheer();             // "CHEER"
Clip MakeWhistle();           // "WHISTLE"
Clip MakeButtonClick();       // "BUTTON"

}  // namespace snd
