// Windows, focus, repaint regions, window contexts, pointer and caret of the
// simulated desktop.
#include <algorithm>

#include "platform/common/message_queue.h"
#include "platform/common/surface_move.h"
#include "platform/sim/sim_desktop.h"

namespace plat {

using sim::TheDesktop;

void GetWorkArea(int* right, int* bottom) {
  *right = TheDesktop().config.workRight;
  *bottom = TheDesktop().config.workBottom;
}

Window* CreatePopup(const char* title, int x, int y, int width, int height, bool taskBarEntry) {
  auto* window = new Window;
  window->title = title ? title : "";
  window->rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
  window->taskBarEntry = taskBarEntry;
  window->surface = common::SeeThroughSurface(std::max(width, 0), std::max(height, 0));
  auto& desktop = TheDesktop();
  desktop.windows.insert(desktop.windows.begin(), window);
  SendMsg(window, MsgCreate, 0, 0);
  return window;
}

void DestroyPopup(Window* window) {
  auto& desktop = TheDesktop();
  if (!window || !window->alive) return;
  SendMsg(window, MsgDestroy, 0, 0);
  window->alive = false;
  window->shown = false;
  std::erase(desktop.windows, window);
  desktop.graveyard.push_back(window);
  common::Forget(desktop.queue, window);
  if (desktop.focus == window) desktop.focus = nullptr;
  if (desktop.capture == window) desktop.capture = nullptr;
  if (desktop.caretWindow == window) desktop.caretWindow = nullptr;
}

void MovePopup(Window* window, int x, int y, int width, int height) {
  if (!window || !window->alive) return;
  if (common::MoveSurface(&window->surface, &window->rect, x, y, width, height).resized) window->pending = true;
}

void ShowPopup(Window* window, bool show) {
  if (!window || !window->alive) return;
  if (show && !window->shown) window->pending = true;
  window->shown = show;
}

bool IsPopupShown(const Window* window) { return window && window->alive && window->shown; }

Rect PopupRect(const Window* window) { return window ? window->rect : Rect{}; }

void FocusPopup(Window* window) {
  auto& desktop = TheDesktop();
  if (!window || !window->alive) return;
  std::erase(desktop.windows, window);
  desktop.windows.insert(desktop.windows.begin(), window);
  common::HandFocus(&desktop.focus, window);
}

Window* FocusedPopup() { return TheDesktop().focus; }

bool HasPendingRepaint(const Window* window) { return window && window->alive && window->pending; }

void ValidatePopup(Window* window) {
  if (window) window->pending = false;
}

void InvalidatePopup(Window* window, Rect clientArea) {
  if (!window || !window->alive) return;
  if (clientArea.right > clientArea.left && clientArea.bottom > clientArea.top) window->pending = true;
}

Dc* GetWindowDc(Window* window) {
  Dc* dc = MakeMemoryDc();
  if (window && window->alive) SelectBitmap(dc, &window->surface);
  return dc;
}

void ReleaseWindowDc(Window*, Dc* dc) { FreeDc(dc); }

void GetPointerPos(int* x, int* y) {
  *x = TheDesktop().pointerX;
  *y = TheDesktop().pointerY;
}

void SetPointerShape(const char* cursorName) { TheDesktop().cursor = cursorName ? cursorName : ""; }

void CreateCaret(Window* window, int width, int height) {
  auto& desktop = TheDesktop();
  desktop.caretWindow = window;
  desktop.caretWidth = width;
  desktop.caretHeight = height;
  desktop.caretShown = false;
}

void MoveCaret(int x, int y) {
  TheDesktop().caretX = x;
  TheDesktop().caretY = y;
}

void ShowCaret(bool show) { TheDesktop().caretShown = show; }

void DestroyCaret() {
  TheDesktop().caretWindow = nullptr;
  TheDesktop().caretShown = false;
}

}  // namespace plat

namespace sim {

plat::Window* WindowAt(int x, int y) {
  auto& desktop = TheDesktop();
  for (const ForeignWindow& f : desktop.foreign)
    if (x >= f.rect.left && x < f.rect.right && y >= f.rect.top && y < f.rect.bottom) return nullptr;
  for (plat::Window* window : desktop.windows) {
    if (!window->shown) continue;
    const plat::Rect& r = window->rect;
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
    // The game pixel's top-left physical pixel decides, as the screen shows it.
    const int n = window->surface.scale;
    if (plat::IsOpaque(window->surface.PixelAt((x - r.left) * n, (y - r.top) * n))) return window;
  }
  return nullptr;
}

plat::Window* WindowByTitle(const char* title) {
  for (plat::Window* window : TheDesktop().windows)
    if (window->title == title) return window;
  return nullptr;
}

std::string FocusName() {
  plat::Window* focus = TheDesktop().focus;
  if (!focus) return "none";
  if (focus->title == "Dunkadoo") return "ball";
  if (focus->title == "Dunkadoo Net") return "net";
  return focus->title;
}

std::string CursorName() {
  auto& desktop = TheDesktop();
  if (WindowAt(desktop.pointerX, desktop.pointerY) == nullptr || desktop.cursor.empty()) return "arrow";
  return desktop.cursor;
}

}  // namespace sim
