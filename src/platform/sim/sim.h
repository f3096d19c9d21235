// Control of the simulated desktop: set-up, injected input, the virtual
// clock, and what the game did (screen, sounds, links, clipboard). Used by
// the dunkadoo-sim driver and by tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/window.h"

namespace sim {

struct Config {
  int screenWidth = 1024, screenHeight = 768;
  int workRight = 1024, workBottom = 738;
  std::uint32_t startTick = 1000;
  std::string home;            // folder of the options and high-score files
  std::uint32_t seed = 12345;  // what the game gets for its random seed
  // Physical pixels per game pixel: the sizes above, the input and every
  // position stay in game pixels, the screen has scale x scale pixels for each.
  int scale = 1;
  // Work the game leaves for idle time (plat::RunWhenIdle) is done when it
  // is handed over (false), or, as on a real desktop, only in the game's
  // long waits for a message with none queued (true): input queued right
  // after start-up then comes before it.
  bool idleWorkWaits = false;
};

// A fresh desktop: no windows, no messages, the clock at startTick, and the
// drawing scale set to the config's.
void Reset(const Config& config);

// Input, queued as a real desktop delivers it.
void MovePointer(int x, int y);
void PressButton(bool left, bool down);  // at the pointer
void SetModifiers(std::uintptr_t bits);  // plat::kShiftKey, plat::kControlKey
void PressKey(int virtualKey);           // to the focused window
void TypeChar(unsigned char code);       // to the focused window
// The desktop asks the game to close (its close button, the task bar, the
// end of the session): a close request to the first window with a task-bar
// entry, ahead of every queued message.
void RequestClose();
// A foreign window covers the rectangle for ms of virtual time, then goes,
// leaving what it covered to repaint.
void AddForeignWindow(int x, int y, int width, int height, std::uint32_t ms);

// The screen's density changes while the game runs, as a move to another
// monitor does: the game's sizes stay, the screen gets scale x scale pixels
// for each (1..3), and the game is told (MsgScaleChanged).
void ChangeScale(int scale);

std::uint32_t Now();
void Advance(std::uint32_t ms);  // time passes outside the game (foreign windows expire)

// What the screen shows: wallpaper, the game's windows, foreign windows;
// the whole screen at its physical resolution.
plat::Bitmap Composite();
// The screen's physical pixel at (px, py).
plat::Pixel PhysicalScreenPixel(int px, int py);
// The screen at game pixel (x, y): its top-left physical pixel.
plat::Pixel ScreenPixel(int x, int y);
bool WritePng(const plat::Bitmap& image, const std::string& path);
// The wallpaper alone, for comparing what shows through.
plat::Pixel WallpaperPixel(int x, int y);

struct SoundRecord {
  std::uint32_t tick;
  std::string name;
};
std::vector<SoundRecord> TakeSounds();
std::vector<std::string> TakeLinks();
std::string ClipboardText();
std::string CursorName();  // "DUNKADOO", "HARROW" or "arrow"
// The sound and cursor names the game asked for that its resources lack
// (`sound "BUMP"`, `cursor "HAND"`): a real desktop plays nothing for such a
// sound and shows the arrow for such a cursor, and so does this one, but
// here the mistake is also kept to be reported.
std::vector<std::string> TakeUnknownNames();
std::string FocusName();                         // "ball", "net" or "none"
plat::Window* WindowByTitle(const char* title);  // "Dunkadoo", "Dunkadoo Net"
bool ErrorBoxShown(std::string* text);

}  // namespace sim
