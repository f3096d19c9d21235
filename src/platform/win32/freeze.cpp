// The frozen desktop: a still copy of the screen under a window, read from
// the screen's device context while none of our windows is on it, at the
// screen's own resolution (the surface's pixels are the screen's).
#include <algorithm>
#include <cstring>

#include "platform/services.h"
#include "platform/win32/dib_section.h"
#include "platform/win32/win32_desktop.h"

namespace plat {

using win32::TheDesktop;

void FreezeDesktopUnder(Window* window) {
  auto& desktop = TheDesktop();
  if (!window || !window->alive) return;
  ForgetTiles(&window->kept);  // its content is the desktop's now
  ++window->revision;
  // Our own pixels must not be in the copy: take our windows off the screen
  // and give what lies beneath a moment to repaint.
  bool tookAway = false;
  for (Window* other : desktop.windows)
    if (other->onScreen) {
      win32::TakeOffScreen(other);
      other->touched = true;
      tookAway = true;
    }
  if (tookAway) {
    std::uint32_t until = GetTickCount() + 60;
    MSG msg;
    for (std::int32_t left; (left = std::int32_t(until - GetTickCount())) > 0;) {
      win32::WaitForSystem(std::uint32_t(left));
      // Only what keeps other windows painting; our own messages stay queued.
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
  }
  Bitmap& surface = window->surface;
  int w = surface.PixelWidth(), h = surface.PixelHeight();
  window->touched = true;
  std::fill(surface.pixels.begin(), surface.pixels.end(), kOpaque);  // off the screen: black
  if (w <= 0 || h <= 0) return;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP section = win32::MakeDibSection(screen, w, h, &bits);
  if (section && memory) {
    HGDIOBJ old = SelectObject(memory, section);
    // Without CAPTUREBLT layered windows are left out of the copy as well.
    BitBlt(memory, 0, 0, w, h, screen, win32::ToScreenX(window->rect.left), win32::ToScreenY(window->rect.top),
           SRCCOPY);
    GdiFlush();
    const auto* from = static_cast<const Pixel*>(bits);
    for (std::size_t i = 0; i < surface.pixels.size(); ++i) surface.pixels[i] = kOpaque | (from[i] & 0x00FFFFFFu);
    SelectObject(memory, old);
  }
  if (section) DeleteObject(section);
  if (memory) DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

}  // namespace plat
