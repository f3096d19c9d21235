// The simulated desktop's state, shared by the files of the sim backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/popups.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/sim/sim.h"
#include "platform/window.h"

namespace plat {

// The simulated desktop needs nothing beyond the common record.
struct Window : common::PopupCore {};

}  // namespace plat

namespace sim {

struct ForeignWindow {
  plat::Rect rect;
  std::uint32_t until;
};

// Here the live windows are listed front to back.
struct Desktop : common::DesktopCore {
  Config config;
  std::uint32_t now = 1000;
  bool waitedSincePoll = true;
  bool (*idleStep)() = nullptr;  // work left for idle waits (Config::idleWorkWaits)
  plat::Window* capture = nullptr;
  int pointerX = 0, pointerY = 0;
  std::uintptr_t buttons = 0, modifiers = 0;
  std::string cursor;  // empty: the arrow
  std::vector<ForeignWindow> foreign;
  // The caret
  plat::Window* caretWindow = nullptr;
  int caretX = 0, caretY = 0, caretWidth = 0, caretHeight = 0;
  bool caretShown = false;
  // Records
  std::vector<SoundRecord> sounds;
  std::vector<std::string> links;
  std::string clipboard;
  std::string errorBox;
  bool errorBoxShown = false;
  std::vector<std::string> unknownNames;  // sounds and cursors a real desktop would not have

  void FreeWindows() {
    for (plat::Window* window : windows) delete window;
    for (plat::Window* window : graveyard) delete window;
    windows.clear();
    graveyard.clear();
  }
  ~Desktop() { FreeWindows(); }
};

Desktop& TheDesktop();
// Time passes: the clock moves on and foreign windows whose time is up go.
void AdvanceClock(std::uint32_t ms);
// The game window under a screen point (opaque pixel there, no foreign window
// above it), or null.
plat::Window* WindowAt(int x, int y);

}  // namespace sim
