// Presents the game's windows: each is a layered window whose pixels come
// from its surface through UpdateLayeredWindow, with per-pixel alpha, so
// the see-through pixels show (and pass clicks to) what lies beneath. The
// window, its section and the surface's pixels are all at the screen's
// resolution, scale x scale of them to a game pixel.
#include <algorithm>
#include <cstring>

#include "platform/win32/dib_section.h"
#include "platform/win32/win32_desktop.h"

namespace win32 {

namespace {

using plat::Pixel;
using plat::Rect;

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void FreeSection(plat::Window* window) {
  if (window->memDc) {
    SelectObject(window->memDc, window->oldBitmap);
    DeleteDC(window->memDc);
  }
  if (window->section) DeleteObject(window->section);
  window->memDc = nullptr;
  window->section = nullptr;
  window->sent = nullptr;
  window->sectionWidth = window->sectionHeight = 0;
}

bool MakeSection(plat::Window* window, int width, int height) {
  FreeSection(window);
  void* bits = nullptr;
  window->section = MakeDibSection(nullptr, width, height, &bits);
  if (!window->section) return false;
  window->memDc = CreateCompatibleDC(nullptr);
  window->oldBitmap = SelectObject(window->memDc, window->section);
  window->sent = static_cast<Pixel*>(bits);
  window->sectionWidth = width;
  window->sectionHeight = height;
  return true;
}

// The block where the surface differs from what was sent; empty when none.
RECT ChangedBlock(const plat::Window* window) {
  const plat::Bitmap& now = window->surface;
  const int width = now.PixelWidth(), height = now.PixelHeight();
  RECT block{width, height, 0, 0};
  std::size_t rowBytes = std::size_t(width) * sizeof(Pixel);
  for (int y = 0; y < height; ++y) {
    const Pixel* a = &now.pixels[std::size_t(y) * std::size_t(width)];
    const Pixel* b = window->sent + std::size_t(y) * std::size_t(width);
    if (std::memcmp(a, b, rowBytes) == 0) continue;
    int left = 0, right = width;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    block = {std::min<LONG>(block.left, left), std::min<LONG>(block.top, y), std::max<LONG>(block.right, right), y + 1};
  }
  return block;
}

void CopyBlock(plat::Window* window, const RECT& block) {
  const plat::Bitmap& from = window->surface;
  const std::size_t width = std::size_t(from.PixelWidth());
  for (int y = block.top; y < block.bottom; ++y)
    std::memcpy(window->sent + std::size_t(y) * width + std::size_t(block.left),
                &from.pixels[std::size_t(y) * width + std::size_t(block.left)],
                std::size_t(block.right - block.left) * sizeof(Pixel));
}

// The caret is ours: the inverse of the window's pixels under it while it
// blinks on, so it shows on the black name field and over letters alike.
void DrawCaret(plat::Window* window, RECT* dirty) {
  const Caret& caret = TheDesktop().caret;
  if (caret.window != window || !CaretVisibleNow(GetTickCount())) return;
  int w = window->sectionWidth, h = window->sectionHeight, n = TheDesktop().scale;
  RECT box{std::max(caret.x * n, 0), std::max(caret.y * n, 0), std::min((caret.x + caret.width) * n, w),
           std::min((caret.y + caret.height) * n, h)};
  if (box.right <= box.left || box.bottom <= box.top) return;
  const plat::Bitmap& surface = window->surface;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
      window->sent[at] = plat::kOpaque | (~surface.pixels[at] & 0x00FFFFFFu);
    }
  if (dirty->right <= dirty->left || dirty->bottom <= dirty->top)
    *dirty = box;
  else
    UnionRect(dirty, dirty, &box);
}

void Present(plat::Window* window) {
  int width = window->rect.right - window->rect.left, height = window->rect.bottom - window->rect.top;
  bool wanted = window->shown && width > 0 && height > 0 && window->hwnd;
  if (!wanted) {
    TakeOffScreen(window);
    window->touched = window->dcsOut > 0;
    return;
  }
  bool caretHere = TheDesktop().caret.window == window;
  // Moved keeping its size and pixels: the desktop moves what it shows.
  if (!window->touched && window->onScreen && !SameRect(window->rect, window->sentRect) &&
      window->rect.right - window->rect.left == window->sentRect.right - window->sentRect.left &&
      window->rect.bottom - window->rect.top == window->sentRect.bottom - window->sentRect.top) {
    SetWindowPos(window->hwnd, nullptr, ToScreenX(window->rect.left), ToScreenY(window->rect.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    window->sentRect = window->rect;
  }
  if (!window->touched && window->onScreen && !caretHere) return;
  width = window->surface.PixelWidth();
  height = window->surface.PixelHeight();
  bool whole = !window->onScreen || !SameRect(window->rect, window->sentRect) || window->sectionWidth != width ||
               window->sectionHeight != height;
  if ((window->sectionWidth != width || window->sectionHeight != height) && !MakeSection(window, width, height)) return;
  RECT dirty{0, 0, width, height};
  if (!whole) dirty = ChangedBlock(window);
  if (dirty.right > dirty.left && dirty.bottom > dirty.top) CopyBlock(window, dirty);
  DrawCaret(window, &dirty);
  window->touched = window->dcsOut > 0;
  if (!whole && (dirty.right <= dirty.left || dirty.bottom <= dirty.top)) return;
  POINT to{ToScreenX(window->rect.left), ToScreenY(window->rect.top)};
  SIZE size{width, height};
  POINT from{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  UPDATELAYEREDWINDOWINFO info{};
  info.cbSize = sizeof info;
  info.pptDst = &to;
  info.psize = &size;
  info.hdcSrc = window->memDc;
  info.pptSrc = &from;
  info.pblend = &blend;
  info.dwFlags = ULW_ALPHA;
  info.prcDirty = whole ? nullptr : &dirty;
  UpdateLayeredWindowIndirect(window->hwnd, &info);
  window->sentRect = window->rect;
  if (!window->onScreen) {
    ShowWindow(window->hwnd, SW_SHOWNOACTIVATE);
    window->onScreen = true;
    // A window hidden with the focus lost it: it takes it back on return.
    if (window == TheDesktop().focus) TheDesktop().focusRequest = true;
  }
}

}  // namespace

void TakeOffScreen(plat::Window* window) {
  if (!window->onScreen) return;
  ShowWindow(window->hwnd, SW_HIDE);
  window->onScreen = false;
}

void PresentAll() {
  auto& desktop = TheDesktop();
  for (plat::Window* window : desktop.windows) Present(window);
  for (plat::Window* window : desktop.graveyard)
    if (window->memDc) FreeSection(window);
  if (desktop.focusRequest && desktop.focus && desktop.focus->onScreen) {
    HWND hwnd = desktop.focus->hwnd;
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    desktop.focusRequest = false;
  }
}

}  // namespace win32
