// The sound switch every part of the game plays its sounds through: a sound
// plays asynchronously, and only with the SOUND option on.
#pragma once

// Plays the named sound resource when sound effects are on.
void PlayGameSound(const char* name);
// Has the named sound made ready for its first play, when sound effects are on.
void PrepareGameSound(const char* name);
