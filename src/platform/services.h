// Time, sound, clipboard, links, files and the one message box. Implemented
// once per backend.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Milliseconds since some start; wraps after 2^32. Always subtract ticks in
// unsigned 32-bit arithmetic.
std::uint32_t TickCount();
void SleepMs(std::uint32_t ms);
// Returns once TickCount() has passed tick (wrap-aware), without spinning.
void WaitUntilTick(std::uint32_t tick);

// Work that can wait: `step` does one short piece and returns true while more
// is left. A real desktop runs the pieces while the game waits long for a
// message (the title, a menu), a piece at a time with input read between;
// the simulated desktop runs them all at once. A new call replaces the work
// left; null drops it.
void RunWhenIdle(bool (*step)());

// Seeds the game's pseudo-random numbers: the time of day in seconds on a
// real desktop, a fixed or scripted value on the simulated one.
std::uint32_t RandomSeed();

// Plays a WAVE resource of the game by name, asynchronously; a new sound
// replaces the one playing. Unknown names and missing audio are silent and
// leave the playing sound alone; the simulated desktop reports an unknown
// name (sim::TakeUnknownNames).
void PlayNamedSound(const char* name);

void SetClipboardText(const std::string& text);
// Opens a web link in the user's browser; never waits, failures are ignored.
void OpenLink(const std::string& link);

// The folder of the options and high-score files, created on demand; empty
// when it cannot be had.
std::string DataFolder();
// That folder named for a message, also when it cannot be had: its path, or
// where it would be and why there is none.
std::string DataFolderName();

// A modal error message, for the one start-up failure the game reports.
void ShowErrorBox(const char* text, const char* caption);

}  // namespace plat
