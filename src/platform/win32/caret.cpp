// The text caret: layered windows have no system caret, so the caret is a
// block we draw over the window's pixels when presenting, blinking at the
// user's blink rate.
#include "platform/win32/win32_desktop.h"

namespace win32 {

namespace {

std::uint32_t BlinkMs() {
  UINT ms = GetCaretBlinkTime();
  return ms == 0 || ms == INFINITE ? 530u : ms;
}

void Restart() {
  auto& caret = TheDesktop().caret;
  caret.blinkStart = GetTickCount();
  if (caret.window) caret.window->touched = true;
}

}  // namespace

bool CaretVisibleNow(std::uint32_t now) {
  const Caret& caret = TheDesktop().caret;
  if (!caret.window || !caret.shown) return false;
  return ((now - caret.blinkStart) / BlinkMs()) % 2 == 0;
}

int CaretDueInMs(std::uint32_t now) {
  const Caret& caret = TheDesktop().caret;
  if (!caret.window || !caret.shown) return -1;
  std::uint32_t blink = BlinkMs();
  return int(blink - (now - caret.blinkStart) % blink);
}

}  // namespace win32

namespace plat {

using win32::TheDesktop;

void CreateCaret(Window* window, int width, int height) {
  auto& caret = TheDesktop().caret;
  if (caret.window) caret.window->touched = true;
  caret = win32::Caret{};
  caret.window = window && window->alive ? window : nullptr;
  caret.width = width;
  caret.height = height;
  win32::Restart();
}

void MoveCaret(int x, int y) {
  auto& caret = TheDesktop().caret;
  caret.x = x;
  caret.y = y;
  win32::Restart();
}

void ShowCaret(bool show) {
  TheDesktop().caret.shown = show;
  win32::Restart();
}

void DestroyCaret() {
  auto& caret = TheDesktop().caret;
  if (caret.window) caret.window->touched = true;
  caret = win32::Caret{};
}

}  // namespace plat
