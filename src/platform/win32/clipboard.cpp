// The clipboard: the game's text as CF_TEXT. A clipboard that another
// program holds is tried a few times, then given up silently.
#include <cstring>

#include "platform/services.h"
#include "platform/win32/win32_desktop.h"

namespace plat {

void SetClipboardText(const std::string& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!memory) return;
  if (void* to = GlobalLock(memory)) {
    std::memcpy(to, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
  }
  HWND owner = win32::TheDesktop().windows.empty() ? nullptr : win32::TheDesktop().windows.front()->hwnd;
  bool open = false;
  for (int attempt = 0; attempt < 5 && !(open = OpenClipboard(owner)); ++attempt) Sleep(10);
  if (!open) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  // Once the clipboard has the memory, it is the clipboard's to free.
  if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  CloseClipboard();
}

}  // namespace plat
