// Time, sound, clipboard, links, files and the one message box. Implemented
// once per backend.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Milliseconds since some start; wraps after 2^32. Always subtract ticks in
// unsigned 32-bit arithmetic. The frame, the physics and the game clock read
// it several times a frame.
std::uint32_t TickCount();
// Sleeps ms milliseconds; drawing reaches the screen meanwhile, and input
// waits in the queue. The menus pause with it to show a pressed button,
// and the display waits with it for the desktop to repaint under a window
// that was shrunk to nothing.
void SleepMs(std::uint32_t ms);
// Returns once TickCount() has passed tick (wrap-aware), without spinning;
// drawing reaches the screen meanwhile. It paces each frame to 15 ms from its
// start and each step of the goal animation.
void WaitUntilTick(std::uint32_t tick);

// Work that can wait: `step` does one short piece and returns true while more
// is left. A real desktop runs the pieces while the game waits long for a
// message (the title, a menu), a piece at a time with input read between;
// the simulated desktop runs them all at once (or, if its config says so, in
// its idle waits). A new call replaces the work left (a piece that hands
// work over so returns true); null drops it. Start-up hands over the art of
// play and then the menu pictures this way, and releasing the art at the
// end drops what is left.
void RunWhenIdle(bool (*step)());

// Seeds the game's pseudo-random numbers: the time of day in seconds on a
// real desktop, a fixed or scripted value on the simulated one. Start-up
// calls it once.
std::uint32_t RandomSeed();

// Plays a WAVE resource of the game by name, asynchronously; a new sound
// replaces the one playing. Unknown names and missing audio are silent and
// leave the playing sound alone; the simulated desktop reports an unknown
// name (sim::TakeUnknownNames). Called in the middle of a frame (a bounce, a
// rim, a button), so it returns at once.
void PlayNamedSound(const char* name);
// Makes a sound ready to play, so that its first play costs a frame no more
// than the next: a real desktop builds it during the game's next pause (a
// wait of the rules, idle time) rather than in the middle of a flight.
// Unknown names are ignored; the simulated desktop does nothing.
void PrepareSound(const char* name);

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
