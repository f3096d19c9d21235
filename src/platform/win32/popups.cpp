// The game's popup windows: creation, geometry, showing, focus, repaint
// regions and window contexts. Changes are recorded here and reach the
// screen at the next present (present.cpp).
#include <algorithm>

#include "platform/win32/win32_desktop.h"

namespace common {

DesktopCore& Core() { return win32::TheDesktop(); }
PopupCore* PopupOf(plat::Window* window) { return window; }

}  // namespace common

namespace plat {

using win32::TheDesktop;

void GetWorkArea(int* right, int* bottom) {
  auto& desktop = TheDesktop();
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  desktop.originX = area.left;
  desktop.originY = area.top;
  *right = desktop.courtRight = (area.right - area.left) / desktop.scale;
  *bottom = desktop.courtBottom = (area.bottom - area.top) / desktop.scale;
}

Window* CreatePopup(const char* title, int x, int y, int width, int height, bool taskBarEntry) {
  auto& desktop = TheDesktop();
  auto* window = new Window;
  common::InitPopup(window, title, x, y, width, height, taskBarEntry);
  // Layered: the pixels come from our surface, alpha 0 where see-through,
  // and clicks there reach the window beneath.
  DWORD style = WS_EX_LAYERED | (taskBarEntry ? 0 : WS_EX_TOOLWINDOW);
  window->hwnd =
      CreateWindowExW(style, win32::kClassName, win32::Widen(window->title).c_str(), WS_POPUP, win32::ToScreenX(x),
                      win32::ToScreenY(y), std::max(window->surface.PixelWidth(), 1),
                      std::max(window->surface.PixelHeight(), 1), nullptr, nullptr, desktop.instance, nullptr);
  common::AddPopup(window, false);
  return window;
}

void DestroyPopup(Window* window) {
  auto& desktop = TheDesktop();
  if (!common::RetirePopup(window)) return;
  if (desktop.caret.window == window) desktop.caret.window = nullptr;
  if (window->hwnd) DestroyWindow(window->hwnd);
  window->hwnd = nullptr;
}

void MovePopup(Window* window, int x, int y, int width, int height) {
  if (common::MovePopupSurface(window, x, y, width, height).moved) window->touched = true;
}

// Presenting moves the layered window, which keeps its pixels.
void MovePopupKeepingPixels(Window* window, int x, int y) { common::ShiftPopup(window, x, y); }

// A layered window gets its whole surface at each change anyway.
void NotePictureMoved(Window*, int, int) {}

void ShowPopup(Window* window, bool show) {
  if (common::SetPopupShown(window, show)) window->touched = true;
}

void FocusPopup(Window* window) {
  auto& desktop = TheDesktop();
  if (!window || !window->alive) return;
  // Front of the others, and the keyboard, once the window is on the screen.
  desktop.focusRequest = true;
  common::HandFocus(&desktop.focus, window);
}

Dc* GetWindowDc(Window* window) {
  Dc* dc = common::SurfaceDc(window);
  if (window && window->alive) {
    ++window->dcsOut;
    window->touched = true;
  }
  return dc;
}

void ReleaseWindowDc(Window* window, Dc* dc) {
  if (window && SelectedBitmap(dc) == &window->surface && window->dcsOut > 0) --window->dcsOut;
  FreeDc(dc);
}

// A layered window takes its changed block at each present: a strip is
// drawn as any blit.
void BlitStrip(Dc* windowDc, int x, int y, int w, int h, const Dc* src, int sx, int sy) {
  Blit(windowDc, x, y, w, h, src, sx, sy, Rop::Copy);
}

// Each step is drawn by the game.
bool QueueStripSteps(Window*, const Rect&, const Dc*, int, Colour, std::uint32_t, std::uint32_t, const StripStep*, int) {
  return false;
}

void EndStripSteps() {}

}  // namespace plat
