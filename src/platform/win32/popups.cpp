// The game's popup windows: creation, geometry, showing, focus, repaint
// regions and window contexts. Changes are recorded here and reach the
// screen at the next present (present.cpp).
#include <algorithm>

#include "platform/common/surface_move.h"
#include "platform/win32/win32_desktop.h"

namespace plat {

using win32::TheDesktop;

void GetWorkArea(int* right, int* bottom) {
  auto& desktop = TheDesktop();
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  desktop.originX = area.left;
  desktop.originY = area.top;
  *right = (area.right - area.left) / desktop.scale;
  *bottom = (area.bottom - area.top) / desktop.scale;
}

Window* CreatePopup(const char* title, int x, int y, int width, int height, bool taskBarEntry) {
  auto& desktop = TheDesktop();
  width = std::max(width, 0);
  height = std::max(height, 0);
  auto* window = new Window;
  window->title = title ? title : "";
  window->taskBarEntry = taskBarEntry;
  window->rect = {x, y, x + width, y + height};
  window->surface = common::SeeThroughSurface(width, height);
  // Layered: the pixels come from our surface, alpha 0 where see-through,
  // and clicks there reach the window beneath.
  DWORD style = WS_EX_LAYERED | (taskBarEntry ? 0 : WS_EX_TOOLWINDOW);
  window->hwnd = CreateWindowExW(style, win32::kClassName, win32::Widen(window->title).c_str(), WS_POPUP,
                                 win32::ToScreenX(x), win32::ToScreenY(y), std::max(width * desktop.scale, 1),
                                 std::max(height * desktop.scale, 1),
                                 nullptr, nullptr, desktop.instance, nullptr);
  desktop.windows.push_back(window);
  if (taskBarEntry && !desktop.ball) desktop.ball = window;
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
  common::Forget(desktop.queue, window);
  if (desktop.focus == window) desktop.focus = nullptr;
  if (desktop.ball == window) desktop.ball = nullptr;
  if (desktop.caret.window == window) desktop.caret.window = nullptr;
  if (window->hwnd) DestroyWindow(window->hwnd);
  window->hwnd = nullptr;
  desktop.graveyard.push_back(window);
}

void MovePopup(Window* window, int x, int y, int width, int height) {
  if (!window || !window->alive) return;
  common::SurfaceMove move = common::MoveSurface(&window->surface, &window->rect, x, y, width, height);
  if (!move.moved) return;
  window->touched = true;
  if (move.resized) {
    window->pending = true;
    window->paintSent = false;
  }
}

void ShowPopup(Window* window, bool show) {
  if (!window || !window->alive) return;
  if (show && !window->shown) {
    window->pending = true;
    window->paintSent = false;
  }
  window->shown = show;
  window->touched = true;
}

bool IsPopupShown(const Window* window) { return window && window->alive && window->shown; }

Rect PopupRect(const Window* window) { return window ? window->rect : Rect{}; }

void FocusPopup(Window* window) {
  auto& desktop = TheDesktop();
  if (!window || !window->alive) return;
  // Front of the others, and the keyboard, once the window is on the screen.
  desktop.focusRequest = true;
  common::HandFocus(&desktop.focus, window);
}

Window* FocusedPopup() { return TheDesktop().focus; }

bool HasPendingRepaint(const Window* window) { return window && window->alive && window->pending; }

void ValidatePopup(Window* window) {
  if (window) window->pending = false;
}

void InvalidatePopup(Window* window, Rect clientArea) {
  if (!window || !window->alive) return;
  if (clientArea.right > clientArea.left && clientArea.bottom > clientArea.top) {
    window->pending = true;
    window->paintSent = false;
  }
}

Dc* GetWindowDc(Window* window) {
  Dc* dc = MakeMemoryDc();
  if (window && window->alive) {
    SelectBitmap(dc, &window->surface);
    ++window->dcsOut;
    window->touched = true;
  }
  return dc;
}

void ReleaseWindowDc(Window* window, Dc* dc) {
  if (window && SelectedBitmap(dc) == &window->surface && window->dcsOut > 0) --window->dcsOut;
  FreeDc(dc);
}

}  // namespace plat
