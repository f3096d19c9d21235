// The Windows program: reads the command line, sets up the process and runs
// the game. `dunkadoo --quit` asks a running game to close.
#include "app/command_line.h"
#include "app/game_main.h"
#include "platform/win32/win32_desktop.h"

#include <mmsystem.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Asks every ball window of a running game to close, as its close box would.
int QuitRunningGame() {
  int found = 0;
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, win32::kClassName, L"Dunkadoo"));) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    ++found;
  }
  return found ? 0 : 1;
}

bool Usable(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle && handle != INVALID_HANDLE_VALUE;
}

// What the command line prints goes where a console program's would: to the
// handles it was started with, else to the console it was started from;
// started from neither (a shortcut), it is shown in a message box.
void Deliver(const std::string& out, const std::string& err) {
  if (out.empty() && err.empty()) return;
  if (!Usable(STD_OUTPUT_HANDLE) && !Usable(STD_ERROR_HANDLE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
  }
  if (Usable(STD_OUTPUT_HANDLE) || Usable(STD_ERROR_HANDLE)) {
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    return;
  }
  MessageBoxA(nullptr, (out + err).c_str(), "Dunkadoo", err.empty() ? MB_ICONINFORMATION : MB_ICONWARNING);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  CommandLine line = ReadCommandLine(__argc, __argv);
  Deliver(line.out, line.err);
  if (line.command == Command::Exit) return line.exitCode;
  if (line.command == Command::Quit) return QuitRunningGame();

  win32::TheDesktop().instance = instance;
  win32::ChooseScale();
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
