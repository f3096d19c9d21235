// How many screen pixels a game pixel takes: from the primary monitor's DPI,
// which Windows tells a program only when it says it scales itself (the
// manifest does; older systems and Wine also get the call below).
#include <cstdio>
#include <cstdlib>

#include "platform/common/screen_scale.h"
#include "platform/win32/win32_desktop.h"

namespace win32 {

namespace {

// Only newer systems have these: looked up at run time.
using SetAwarenessContext = BOOL(WINAPI*)(HANDLE);
using SetAwareness = HRESULT(WINAPI*)(int);
using DpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

void DeclareOwnScaling() {
  HMODULE user = GetModuleHandleW(L"user32.dll");
  // Per-monitor aware, version 2: the context handle -4.
  auto setContext = reinterpret_cast<SetAwarenessContext>(
      reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext")));
  if (setContext && setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) return;
  if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
    auto set =
        reinterpret_cast<SetAwareness>(reinterpret_cast<void*>(GetProcAddress(shcore, "SetProcessDpiAwareness")));
    if (set && SUCCEEDED(set(2))) return;  // per monitor
  }
  SetProcessDPIAware();
}

// The primary monitor's DPI: its own, else the system's.
UINT PrimaryDpi() {
  if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
    auto forMonitor =
        reinterpret_cast<DpiForMonitor>(reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    UINT x = 0, y = 0;
    HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (forMonitor && primary && SUCCEEDED(forMonitor(primary, 0, &x, &y)) && x > 0) return x;  // effective DPI
  }
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? UINT(dpi) : 96;
}

}  // namespace

void ChooseScale() {
  DeclareOwnScaling();
  common::ScaleChoice choice = common::ChooseScale(std::getenv("DUNKADOO_SCALE"), nullptr, double(PrimaryDpi()));
  if (!choice.note.empty()) std::fprintf(stderr, "dunkadoo: %s", choice.note.c_str());
  TheDesktop().scale = choice.scale;
  plat::SetDrawScale(choice.scale);
}

void FollowDpi(UINT dpi) {
  // A bad DUNKADOO_SCALE was named at start-up; it is not named again.
  common::ScaleChoice choice = common::ChooseScale(std::getenv("DUNKADOO_SCALE"), nullptr, double(dpi));
  // The court keeps its size in game pixels, as the game in progress was
  // laid out on it: a scale at which it would run off the work area gives
  // way to the largest one at which it fits (still sharp, only smaller).
  auto& desktop = TheDesktop();
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  int scale = choice.scale;
  while (scale > 1 &&
         ((area.right - area.left) / scale < desktop.courtRight || (area.bottom - area.top) / scale < desktop.courtBottom))
    --scale;
  if (!common::ChangeScale(scale)) return;
  desktop.scale = plat::DrawScale();
  // Every window goes out again whole, at its new size on the screen.
  for (plat::Window* window : desktop.windows) window->touched = true;
}

}  // namespace win32
