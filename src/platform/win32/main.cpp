// The Windows program: sets up the process and runs the game.
#include "app/game_main.h"
#include "platform/win32/win32_desktop.h"

#include <mmsystem.h>
#include <objbase.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  win32::TheDesktop().instance = instance;
  // A game already runs: it came forward instead.
  if (!win32::ClaimTheSession()) return 0;
  // The shell's links want a single-threaded apartment.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  // Millisecond waits for the 15 ms frame.
  timeBeginPeriod(1);
  int code = GameMain();
  timeEndPeriod(1);
  CoUninitialize();
  return code;
}
