// Time, sound, clipboard, links, files and the error box of the simulated
// desktop. Time is virtual: waiting moves the clock on.
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/services.h"
#include "platform/sim/sim_desktop.h"
#include "resources/resources.h"

namespace sim {

// Built on the first call and never replaced: Reset assigns over the same object, so a reference
// to it stays good while window pointers taken before a Reset do not.
Desktop& TheDesktop() {
  static Desktop desktop;
  return desktop;
}

void AdvanceClock(std::uint32_t ms) {
  auto& desktop = TheDesktop();
  desktop.now += ms;
  // Foreign windows whose time is up go, and what they covered must repaint.
  for (auto it = desktop.foreign.begin(); it != desktop.foreign.end();) {
    // The signed difference keeps the order right when the tick count wraps: until 1500 at now
    // 1000 gives -500 and stays, at 1500 it gives 0 and goes.
    if (std::int32_t(desktop.now - it->until) < 0) {
      ++it;
      continue;
    }
    // Marking comes before the erase, which ends the entry whose rectangle is read here.
    for (plat::Window* window : desktop.windows) {
      const plat::Rect& r = window->rect;
      bool overlaps = window->shown && r.left < it->rect.right && it->rect.left < r.right && r.top < it->rect.bottom &&
                      it->rect.top < r.bottom;
      if (overlaps) common::MarkPending(window);
    }
    it = desktop.foreign.erase(it);
  }
}

void Reset(const Config& config) {
  Desktop& desktop = TheDesktop();
  // The lists hold raw pointers, so the windows are freed before the assignment below drops the
  // lists.
  desktop.FreeWindows();
  desktop = Desktop{};
  desktop.config = config;
  desktop.now = config.startTick;
  plat::SetDrawScale(config.scale);
  // Read back, so that the screen code divides by the scale the drawing code really uses.
  desktop.config.scale = plat::DrawScale();
}

void ChangeScale(int scale) {
  if (common::ChangeScale(scale)) TheDesktop().config.scale = plat::DrawScale();
}

std::uint32_t Now() { return TheDesktop().now; }

void Advance(std::uint32_t ms) { AdvanceClock(ms); }

void AddForeignWindow(int x, int y, int width, int height, std::uint32_t ms) {
  // Right and bottom are exclusive: x 10 and width 100 cover 10 to 109. ms must stay below 2^31,
  // or AdvanceClock takes the end for one already past.
  TheDesktop().foreign.push_back({plat::Rect{x, y, x + width, y + height}, TheDesktop().now + ms});
}

std::vector<SoundRecord> TakeSounds() { return std::exchange(TheDesktop().sounds, {}); }
std::vector<std::string> TakeLinks() { return std::exchange(TheDesktop().links, {}); }
std::string ClipboardText() { return TheDesktop().clipboard; }
std::vector<std::string> TakeUnknownNames() { return std::exchange(TheDesktop().unknownNames, {}); }

bool ErrorBoxShown(std::string* text) {
  if (text) *text = TheDesktop().errorBox;
  return TheDesktop().errorBoxShown;
}

}  // namespace sim

namespace plat {

using sim::TheDesktop;

std::uint32_t TickCount() { return TheDesktop().now; }

void RunWhenIdle(bool (*step)()) {
  // A waiting step replaces one still held and runs in WaitForMessage; otherwise all the work is
  // done before this returns, as a step returns true while more is left.
  if (TheDesktop().config.idleWorkWaits) {
    TheDesktop().idleStep = step;
    return;
  }
  while (step && step()) {
  }
}

void SleepMs(std::uint32_t ms) {
  sim::AdvanceClock(ms);
  // Tells PeekMsg that this pass has already taken time, so it does not add its own millisecond.
  TheDesktop().waitedSincePoll = true;
}

void WaitUntilTick(std::uint32_t tick) {
  // At 1000, tick 1015 gives 15 and tick 990 gives -10, which leaves the clock alone.
  std::int32_t ahead = std::int32_t(tick - TheDesktop().now);
  if (ahead > 0) sim::AdvanceClock(std::uint32_t(ahead));
  TheDesktop().waitedSincePoll = true;
}

std::uint32_t RandomSeed() { return TheDesktop().config.seed; }

void PlayNamedSound(const char* name) {
  if (!name) return;
  // A real desktop plays nothing for a name the game's resources lack.
  if (!res::HasSound(name)) {
    TheDesktop().unknownNames.push_back(std::string("sound \"") + name + "\"");
    return;
  }
  TheDesktop().sounds.push_back({TheDesktop().now, name});
}

void PrepareSound(const char*) {}

void SetClipboardText(const std::string& text) { TheDesktop().clipboard = text; }

void OpenLink(const std::string& link) { TheDesktop().links.push_back(link); }

std::string DataFolder() {
  const std::string& home = TheDesktop().config.home;
  if (home.empty()) return {};
  std::error_code error;
  // The outcome is not read from this call: the check below decides, whether the folder is new or
  // was there before.
  std::filesystem::create_directories(home, error);
  if (!std::filesystem::is_directory(home, error)) return {};
  return home;
}

std::string DataFolderName() {
  const std::string& home = TheDesktop().config.home;
  return home.empty() ? "(no home folder)" : home;
}

void ShowErrorBox(const char* text, const char*) {
  TheDesktop().errorBoxShown = true;
  TheDesktop().errorBox = text ? text : "";
}

}  // namespace plat
