// Game sounds: every sound plays asynchronously, and only with the SOUND
// option on. Each ball kind has its own floor-bounce sound.
#pragma once

// Plays the named sound resource when sound effects are on.
void PlayGameSound(const char* name);

// After a floor bounce: the loud bounce of the ball kind while the mute
// counter is 0; a soft bounce counts the counter down instead.
void PlayBounceSound();

// The floor-bounce sound of a ball kind (0..8); kinds outside the table
// bounce like the basketball.
const char* BounceSoundName(int ballKind);
