// One game per user session: a named mutex says a game runs; a second start
// asks that game's ball window forward and ends.
#include "platform/win32/win32_desktop.h"

namespace win32 {

UINT ComeForwardMessage() {
  static const UINT message = RegisterWindowMessageW(L"Dunkadoo come forward");
  return message;
}

bool ClaimTheSession() {
  // Held until the process ends; the system closes it then.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\Dunkadoo game");
  if (!mutex || GetLastError() != ERROR_ALREADY_EXISTS) return true;
  CloseHandle(mutex);
  // The running game may still be making its windows: look for a moment.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (HWND ball = FindWindowW(kClassName, L"Dunkadoo")) {
      DWORD process = 0;
      GetWindowThreadProcessId(ball, &process);
      // This start is the one the player just made: it may hand the front on.
      AllowSetForegroundWindow(process);
      PostMessageW(ball, ComeForwardMessage(), 0, 0);
      break;
    }
    Sleep(100);
  }
  return false;
}

}  // namespace win32
