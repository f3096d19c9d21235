// Windows, focus, repaint regions, window contexts, pointer and caret of the
// simulated desktop.
#include <algorithm>

#include "platform/sim/sim_desktop.h"
#include "resources/resources.h"

namespace common {

// The common code works on the same object as this backend, so changes made on either side to the
// window list, focus or queue are seen by both.
DesktopCore& Core() { return sim::TheDesktop(); }
PopupCore* PopupOf(plat::Window* window) { return window; }

}  // namespace common

namespace plat {

using sim::TheDesktop;

void GetWorkArea(int* right, int* bottom) {
  *right = TheDesktop().config.workRight;
  *bottom = TheDesktop().config.workBottom;
}

Window* CreatePopup(const char* title, int x, int y, int width, int height, bool taskBarEntry) {
  auto* window = new Window;
  common::InitPopup(window, title, x, y, width, height, taskBarEntry);
  common::AddPopup(window, true);
  return window;
}

// When RetirePopup declines, capture and caret stay as they are. Otherwise both let go of the
// window, since PostMouse sends to the capture window without looking at the screen, and would go
// on addressing a retired one.
void DestroyPopup(Window* window) {
  auto& desktop = TheDesktop();
  if (!common::RetirePopup(window)) return;
  if (desktop.capture == window) desktop.capture = nullptr;
  if (desktop.caretWindow == window) desktop.caretWindow = nullptr;
}

void MovePopup(Window* window, int x, int y, int width, int height) {
  common::MovePopupSurface(window, x, y, width, height);
}

void MovePopupKeepingPixels(Window* window, int x, int y) { common::ShiftPopup(window, x, y); }

// The simulated screen is made from the surfaces themselves.
void NotePictureMoved(Window*, int, int) {}

void ShowPopup(Window* window, bool show) { common::SetPopupShown(window, show); }

void FocusPopup(Window* window) {
  auto& desktop = TheDesktop();
  if (!window || !window->alive) return;
  // The list runs front to back and holds a window once, so raising is a removal and an insertion
  // at the front: A, B, C with C focused becomes C, A, B. Drawing and WindowAt then meet it first.
  std::erase(desktop.windows, window);
  desktop.windows.insert(desktop.windows.begin(), window);
  common::HandFocus(&desktop.focus, window);
}

Dc* GetWindowDc(Window* window) { return common::SurfaceDc(window); }

void ReleaseWindowDc(Window*, Dc* dc) { FreeDc(dc); }

void BlitStrip(Dc* windowDc, int x, int y, int w, int h, const Dc* src, int sx, int sy) {
  Blit(windowDc, x, y, w, h, src, sx, sy, Rop::Copy);
}

// The simulated desktop draws each step itself.
bool QueueStripSteps(Window*, const Rect&, const Dc*, int, Colour, std::uint32_t, std::uint32_t, const StripStep*, int) {
  return false;
}

void EndStripSteps() {}

void GetPointerPos(int* x, int* y) {
  *x = TheDesktop().pointerX;
  *y = TheDesktop().pointerY;
}

void SetPointerShape(const char* cursorName) {
  std::string name = cursorName ? cursorName : "";
  // A real desktop shows the arrow for a name the game's resources lack.
  const res::Cursor* cursor = name.empty() ? nullptr : res::FindCursor(cursorName);
  // An empty or null name means the arrow and is not recorded. A name without a cursor image is
  // recorded for the script, then becomes the arrow too.
  if (!name.empty() && !(cursor && cursor->image)) {
    TheDesktop().unknownNames.push_back("cursor \"" + name + "\"");
    name.clear();
  }
  TheDesktop().cursor = name;
}

void CreateCaret(Window* window, int width, int height) {
  auto& desktop = TheDesktop();
  desktop.caretWindow = window;
  desktop.caretWidth = width;
  desktop.caretHeight = height;
  // A new caret stays hidden until ShowCaret(true).
  desktop.caretShown = false;
}

void MoveCaret(int x, int y) {
  // Game pixels from the window's top left corner: in a window at x 100, a caret 2 wide at 10
  // covers screen columns 110 and 111.
  TheDesktop().caretX = x;
  TheDesktop().caretY = y;
}

void ShowCaret(bool show) { TheDesktop().caretShown = show; }

void DestroyCaret() {
  TheDesktop().caretWindow = nullptr;
  TheDesktop().caretShown = false;
}

}  // namespace plat

namespace sim {

plat::Window* WindowAt(int x, int y) {
  auto& desktop = TheDesktop();
  // Foreign windows lie above all the game's windows, so one hit here settles the matter.
  for (const ForeignWindow& f : desktop.foreign)
    if (x >= f.rect.left && x < f.rect.right && y >= f.rect.top && y < f.rect.bottom) return nullptr;
  for (plat::Window* window : desktop.windows) {
    if (!window->shown) continue;
    const plat::Rect& r = window->rect;
    if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
    // The game pixel's top-left physical pixel decides, as the screen shows it.
    const int n = window->surface.scale;
    // A transparent pixel does not end the search; the windows further back get their turn. At
    // scale 2, x 103 in a window at 100 reads surface column 6.
    if (plat::IsOpaque(window->surface.PixelAt((x - r.left) * n, (y - r.top) * n))) return window;
  }
  return nullptr;
}

plat::Window* WindowByTitle(const char* title) {
  // Hidden windows count as well, and of several with the same title the frontmost is returned.
  for (plat::Window* window : TheDesktop().windows)
    if (window->title == title) return window;
  return nullptr;
}

std::string FocusName() {
  plat::Window* focus = TheDesktop().focus;
  if (!focus) return "none";
  if (focus->title == "Dunkadoo") return "ball";
  if (focus->title == "Dunkadoo Net") return "net";
  return focus->title;
}

std::string CursorName() {
  auto& desktop = TheDesktop();
  // The stored name is left alone, so it shows again once the pointer is back over an opaque part
  // of a game window.
  if (WindowAt(desktop.pointerX, desktop.pointerY) == nullptr || desktop.cursor.empty()) return "arrow";
  return desktop.cursor;
}

}  // namespace sim
