// Which sound a floor bounce makes: each ball kind has its own, and soft
// bounces mute the loud ones for a while.
#pragma once

// After a floor bounce: the loud bounce of the ball kind while the mute
// counter is 0; a soft bounce counts the counter down instead.
void PlayBounceSound();

// The floor-bounce sound of a ball kind (0..8); kinds outside the table
// bounce like the basketball.
const char* BounceSoundName(int ballKind);
