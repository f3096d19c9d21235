// Test probes of the real desktop (see probe.h); not used by the game.
#include "platform/win32/probe.h"

#include "platform/win32/win32_desktop.h"

namespace win32probe {

plat::Pixel ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  COLORREF c = GetPixel(screen, win32::ToScreenX(x), win32::ToScreenY(y));
  ReleaseDC(nullptr, screen);
  // GetPixel gives CLR_INVALID for a point it cannot read, such as one off the screen; returning
  // see-through keeps that distinct from a black pixel.
  if (c == CLR_INVALID) return plat::kSeeThrough;
  return plat::OpaquePixel({GetRValue(c), GetGValue(c), GetBValue(c)});
}

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* chars = static_cast<const char*>(GlobalLock(data))) {
      // Copied while locked: the memory belongs to the clipboard, so the pointer must not be used
      // after the unlock and the handle is not freed here.
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void PostInput(plat::Window* window, Input input, std::uintptr_t wParam, int x, int y) {
  if (!window || !window->hwnd) return;
  UINT id = WM_NULL;
  switch (input) {
    case Input::MouseMove: id = WM_MOUSEMOVE; break;
    case Input::LeftDown: id = WM_LBUTTONDOWN; break;
    case Input::LeftUp: id = WM_LBUTTONUP; break;
    case Input::RightDown: id = WM_RBUTTONDOWN; break;
    case Input::KeyDown: id = WM_KEYDOWN; break;
    case Input::Char: id = WM_CHAR; break;
    case Input::Close: id = WM_CLOSE; break;
    case Input::DpiChanged: {
      // The rectangle Windows suggests for the window at the new DPI.
      static RECT suggested;
      // Static because the message is only posted: its lParam points here and is read after this
      // function has returned.
      GetWindowRect(window->hwnd, &suggested);
      PostMessageW(window->hwnd, WM_DPICHANGED, MAKEWPARAM(wParam, wParam), reinterpret_cast<LPARAM>(&suggested));
      return;
    }
  }
  // Mouse messages carry physical pixels, so at scale 2 the game point (10, 5) is posted as (20,
  // 10).
  int scale = win32::TheDesktop().scale;
  PostMessageW(window->hwnd, id, WPARAM(wParam), MAKELPARAM(x * scale, y * scale));
}

// Holds only until GetWorkArea next runs, which overwrites both values.
void SetCourt(int right, int bottom) {
  win32::TheDesktop().courtRight = right;
  win32::TheDesktop().courtBottom = bottom;
}

IconSizes ClassIconSizes() {
  auto width = [](HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap{};
    // A monochrome icon has no colour bitmap; its mask has the same width.
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    // GetIconInfo hands out new bitmaps that the caller must delete.
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return int(bitmap.bmWidth);
  };
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  if (!GetClassInfoExW(GetModuleHandleW(nullptr), win32::kClassName, &wc)) return {};
  return {width(wc.hIcon), width(wc.hIconSm), GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXSMICON)};
}

double ProcessCpuMs() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  // FILETIME counts 100 ns units, 10,000 to a millisecond: a low part of 250,000 gives 25 ms.
  auto ms = [](const FILETIME& t) { return double((std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4; };
  return ms(kernel) + ms(user);
}

}  // namespace win32probe
