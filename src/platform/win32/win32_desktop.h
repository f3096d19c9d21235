// The Windows backend's state, shared by the files of this folder.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/popups.h"
#include "platform/common/screen_scale.h"
#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace plat {

// What the game asked for is in the common record.
struct Window : common::PopupCore {
  HWND hwnd = nullptr;
  int dcsOut = 0;       // window contexts handed out and not released
  bool touched = true;  // the surface may differ from what the desktop shows
  // What the desktop has.
  bool onScreen = false;  // visible with our pixels
  Rect sentRect;          // geometry of the last pixels sent
  // The pixels as last sent: a top-down 32-bit section, premultiplied
  // (our opaque and see-through pixels already are).
  HDC memDc = nullptr;
  HBITMAP section = nullptr;
  HGDIOBJ oldBitmap = nullptr;
  Pixel* sent = nullptr;
  int sectionWidth = 0, sectionHeight = 0;
};

}  // namespace plat

namespace win32 {

inline constexpr wchar_t kClassName[] = L"Dunkadoo";

struct Caret {
  plat::Window* window = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  bool shown = false;
  std::uint32_t blinkStart = 0;
};

struct Desktop : common::DesktopCore {
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  int originX = 0, originY = 0;  // the work area's corner on the screen
  int scale = 1;                 // screen pixels per game pixel, each way
  // The work area as the game was told it, in game pixels: the game lays out
  // its court on it once.
  int courtRight = 0, courtBottom = 0;
  bool focusRequest = false;     // focus must be given to `focus` once it is on the screen
  HCURSOR cursor = nullptr;      // over our windows; null = the arrow
  Caret caret;
};

Desktop& TheDesktop();
plat::Window* WindowOf(HWND hwnd);

// The class's window procedure (queue.cpp): turns what Windows sends into
// queued messages for the game.
LRESULT CALLBACK SystemWindowProc(HWND hwnd, UINT id, WPARAM wParam, LPARAM lParam);
// Presents every change of the game's windows and reads what Windows sent
// into the queue; never blocks.
void Pump();
bool HasWaitingMessage();

// Presenting (present.cpp).
void PresentAll();
void TakeOffScreen(plat::Window* window);

// The caret's blink (caret.cpp): whether it shows now, and when that changes.
bool CaretVisibleNow(std::uint32_t now);
int CaretDueInMs(std::uint32_t now);  // -1 when no caret blinks

// One game per session (single_instance.cpp): false when another game runs;
// it was asked forward, and this start should end.
bool ClaimTheSession();
// What a second start posts to the running game's ball window.
UINT ComeForwardMessage();

// Waits for a Windows message or at most ms milliseconds (waits.cpp).
void WaitForSystem(std::uint32_t ms);

// Images of the game as Windows icons and cursors (icons.cpp).
HICON MakeIconFrom(const plat::Bitmap& image, bool isIcon, int hotX, int hotY);

// Latin-1 text as UTF-16 and back.
std::wstring Widen(const std::string& text);

// Screen pixels per game pixel, from the monitor's DPI or DUNKADOO_SCALE
// (scale.cpp): chosen before the game makes its pictures, and again for the
// DPI a WM_DPICHANGED brings (DUNKADOO_SCALE still wins), as far as the
// court still fits on the work area.
void ChooseScale();
void FollowDpi(UINT dpi);

// The game's coordinates to the screen's and back: the game's (0, 0) is the
// work area's corner, and a game pixel is scale x scale screen pixels.
inline int ToScreenX(int x) { return x * TheDesktop().scale + TheDesktop().originX; }
inline int ToScreenY(int y) { return y * TheDesktop().scale + TheDesktop().originY; }
inline int ToGameX(int x) { return common::ToGamePixels(x - TheDesktop().originX, TheDesktop().scale); }
inline int ToGameY(int y) { return common::ToGamePixels(y - TheDesktop().originY, TheDesktop().scale); }
// A position in a window's client area, screen pixels to game pixels.
inline LPARAM ToGamePosition(LPARAM screen) {
  int scale = TheDesktop().scale;
  return LPARAM(plat::PackPosition(common::ToGamePixels(short(LOWORD(screen)), scale),
                                   common::ToGamePixels(short(HIWORD(screen)), scale)));
}

}  // namespace win32
