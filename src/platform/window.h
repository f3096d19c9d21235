// Top-level popup windows on the desktop, the pending repaint region, focus,
// cursors and the caret. Implemented once per backend (sim, x11, win32).
//
// A window's content is its own surface, the size of the window. Pixels the
// game never painted are see-through and show the desktop beneath. When a
// window is moved or resized, the part that overlaps its old rectangle keeps
// its content (in screen coordinates) and the rest becomes see-through; a
// window shrunk to nothing therefore comes back all see-through. Drawing and
// moves reach the screen at the next message poll or wait.
#pragma once

#include "platform/draw.h"

namespace plat {

struct Window;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

// Called by start-up once, before any window is made: the work area's right
// and bottom edges (the game treats its top-left corner as (0, 0)).
void GetWorkArea(int* right, int* bottom);

// A borderless popup, created hidden and see-through. With taskBarEntry the
// window has a button on the task bar (the ball window); without it, it is a
// tool window (the net window). The one window procedure (messages.h) serves
// every window; creation sends it MsgCreate.
Window* CreatePopup(const char* title, int x, int y, int width, int height, bool taskBarEntry);
// Sends MsgDestroy to the window procedure, then destroys the window.
void DestroyPopup(Window* window);
// New position and size; invalidates the window when either changes.
void MovePopup(Window* window, int x, int y, int width, int height);
void ShowPopup(Window* window, bool show);  // showing a hidden window invalidates it
bool IsPopupShown(const Window* window);
Rect PopupRect(const Window* window);  // screen rectangle
// Keyboard focus; also brings the window in front of every other window.
// Sends MsgKillFocus to the old and MsgSetFocus to the new window.
void FocusPopup(Window* window);
Window* FocusedPopup();

// The pending repaint region: set by invalidation, by a foreign window that
// uncovers part of ours, and by showing and moving. A window with a pending
// region receives MsgPaint when no posted message waits.
bool HasPendingRepaint(const Window* window);
void ValidatePopup(Window* window);  // discards the whole region
void InvalidatePopup(Window* window, Rect clientArea);

// A drawing context on the window's surface, origin at its top-left corner.
// Release it before the routine that took it returns.
Dc* GetWindowDc(Window* window);
void ReleaseWindowDc(Window* window, Dc* dc);

// Fills the window's whole surface with a still copy of the desktop beneath
// it as it looks now, without the game's own windows: the frozen desktop.
void FreezeDesktopUnder(Window* window);

// The pointer in screen coordinates.
void GetPointerPos(int* x, int* y);
// The pointer shape over the game's windows: a named cursor of the game's
// resources ("DUNKADOO", "HARROW") or null for the arrow. An unknown name
// shows the arrow; the simulated desktop reports it.
void SetPointerShape(const char* cursorName);

// The text caret of a window: a solid block, blinking, drawn over the window.
void CreateCaret(Window* window, int width, int height);
void MoveCaret(int x, int y);  // client coordinates of the caret's window
void ShowCaret(bool show);
void DestroyCaret();

}  // namespace plat
