// The simulated desktop's state, shared by the files of the sim backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/message_queue.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/sim/sim.h"
#include "platform/window.h"

namespace plat {

struct Window {
  std::string title;
  Rect rect;                 // screen rectangle
  bool shown = false;
  bool taskBarEntry = false;
  bool alive = true;
  bool pending = false;      // has a pending repaint region
  Bitmap surface;            // the window's content, its own size
};

}  // namespace plat

namespace sim {

struct ForeignWindow {
  plat::Rect rect;
  std::uint32_t until;
};

struct Desktop {
  Config config;
  std::uint32_t now = 1000;
  bool waitedSincePoll = true;
  std::vector<plat::Window*> windows;  // front to back, live ones only
  std::vector<plat::Window*> graveyard;
  common::MessageQueue queue;  // a left press activates its window when taken
  plat::Window* focus = nullptr;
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
