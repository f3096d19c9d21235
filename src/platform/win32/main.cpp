// The Windows program: sets up the process and runs the game.
#include "app/game_main.h"
#include "platform/win32/win32_desktop.h"

#include <mmsystem.h>
#include <objbase.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  win32::TheDesktop().instance = instance;
  // The shell's links want a single-threaded apartment.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  // Millisecond waits for the 15 ms frame.
  timeBeginPeriod(1);
  int code = GameMain();
  timeEndPeriod(1);
  CoUninitialize();
  return code;
}
