// The pointer: its position, and the game's cursors over our windows.
#include <map>
#include <string>
#include <utility>

#include "platform/win32/win32_desktop.h"
#include "resources/resources.h"

namespace plat {

using win32::TheDesktop;

void GetPointerPos(int* x, int* y) {
  POINT p{0, 0};
  GetCursorPos(&p);
  *x = win32::ToGameX(p.x);
  *y = win32::ToGameY(p.y);
}

void SetPointerShape(const char* cursorName) {
  // One cursor per name and drawing scale: the density may change while the game runs.
  static std::map<std::pair<std::string, int>, HCURSOR> made;
  HCURSOR cursor = nullptr;
  if (cursorName && *cursorName) {
    const std::pair<std::string, int> key{cursorName, DrawScale()};
    auto found = made.find(key);
    if (found != made.end()) {
      cursor = found->second;
    } else if (const res::Cursor* art = res::FindCursor(cursorName); art && art->image) {
      cursor = win32::MakeIconFrom(*art->image, false, art->hotX, art->hotY);
      made[key] = cursor;
    }
  }
  TheDesktop().cursor = cursor;
  SetCursor(cursor ? cursor : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
}

}  // namespace plat
