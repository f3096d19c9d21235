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

#include <cstdint>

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
// every window; creation sends it MsgCreate. Start-up makes both windows,
// the ball's first; they live until the game ends.
Window* CreatePopup(const char* title, int x, int y, int width, int height, bool taskBarEntry);
// Sends MsgDestroy to the window procedure, then destroys the window.
void DestroyPopup(Window* window);
// New position and size; a new size invalidates the window. The ball's
// window moves every 15 ms frame of a drag or flight, so a move is cheap; a
// move to 0 x 0 followed by a SleepMs is how the game lets the desktop
// repaint beneath a window before it draws there again.
void MovePopup(Window* window, int x, int y, int width, int height);
// The window is about to take this size (its next MovePopup): the memory for
// it is made ready now, while the game waits anyway, so that the move does
// not wait for fresh pages (tens of milliseconds for a large screen's).
void PrepareWindowSize(Window* window, int width, int height);
// Moves the window to (x, y) keeping its size and its surface as they are,
// so that what it shows goes with it: nothing is drawn or sent again. For a
// window whose picture is the same after the move, this is the whole move.
void MovePopupKeepingPixels(Window* window, int x, int y);
// Tells the window's backend that since the window was last shown, its
// picture only moved on the screen by (dx, dy), whatever the window's new
// rectangle: every pixel that shows is one it showed, the rest see-through.
// Called after the drawing that moved it; any later drawing, move or
// resize before the next present voids it. A backend that shows the
// picture as a window the size of its opaque part then just moves that.
void NotePictureMoved(Window* window, int dx, int dy);
void ShowPopup(Window* window, bool show);  // showing a hidden window invalidates it
bool IsPopupShown(const Window* window);
Rect PopupRect(const Window* window);  // screen rectangle
// A number that grows whenever the window's surface may change: a drawing
// context on it, a move or a resize by MovePopup, a change of scale, a
// freeze. A caller that remembers what the window shows compares it to know
// that nothing else changed it since.
std::uint32_t PopupRevision(const Window* window);
// Keyboard focus; also brings the window in front of every other window.
// Sends MsgKillFocus to the old and MsgSetFocus to the new window, at once.
// TakeMsg calls it for a click on a window without the focus; the game, at
// start-up and whenever the ball's window takes the keyboard back (after a
// goal, a menu of the net window, hiding).
void FocusPopup(Window* window);
Window* FocusedPopup();

// The pending repaint region: set by invalidation, by a foreign window that
// uncovers part of ours, and by showing and resizing. A shown window with a
// pending region receives MsgPaint when no posted message waits, once for
// each time the region is set. The frame also asks HasPendingRepaint of its
// windows as it runs, so that it repairs what was uncovered between paints.
bool HasPendingRepaint(const Window* window);
void ValidatePopup(Window* window);  // discards the whole region
void InvalidatePopup(Window* window, Rect clientArea);

// A drawing context on the window's surface, origin at its top-left corner.
// Release it before the routine that took it returns. Every frame of a
// moving ball takes one; what was drawn reaches the screen at the latest
// at the next message poll or wait.
Dc* GetWindowDc(Window* window);
void ReleaseWindowDc(Window* window, Dc* dc);

// Blit with Rop::Copy into a window's context, for a strip of the window that
// shows, step after step, a sliding part of the same rows of src (a
// scrolling text): the window gets the very pixels Blit gives it, but a
// backend may keep those rows of src on the display server and send a step
// as a copy made there instead of its pixels.
void BlitStrip(Dc* windowDc, int x, int y, int w, int h, const Dc* src, int sx, int sy);

// Steps of such a strip made ahead, while the game sleeps: step i is due at
// firstTick + i * stepMs and shows `width` columns of src from column sx
// (rows from sy) at the right edge of `area` (window pixels), the area left
// of them filled with `fill`, as FillBox and BlitStrip would draw them. A
// backend may have the display server make them on its own; false means it
// does not, and the game draws each step itself. The surface keeps what it
// held until EndStripSteps, after which no queued step reaches the screen
// and the next present sends the area whole.
struct StripStep {
  int width;
  int sx;
};
bool QueueStripSteps(Window* window, const Rect& area, const Dc* src, int sy, Colour fill, std::uint32_t firstTick,
                     std::uint32_t stepMs, const StripStep* steps, int count);
void EndStripSteps();

// Fills the window's whole surface with a still copy of the desktop beneath
// it as it looks now, without the game's own windows: the frozen desktop.
// The full-screen display calls it when it starts, just after it moved the
// ball's window over the whole work area and hid the net's, and to freeze
// again after a SleepMs with the window shrunk, so the desktop repainted.
void FreezeDesktopUnder(Window* window);

// Keeps the picture the window shows now, so that PutBackWindowPicture can
// show it again after the game drew over it. Only what is drawn over is
// copied (tile by tile, just before it changes), so the picture of a
// full-screen window costs about what lies over it, not a second screen.
// Moving or resizing the window, or freezing the desktop into it, forgets
// the picture; a change of scale resamples it with the surface.
void KeepWindowPicture(Window* window);
// Shows the kept picture again over the whole window; nothing when none is kept.
void PutBackWindowPicture(Window* window);

// The pointer in screen coordinates.
void GetPointerPos(int* x, int* y);
// The pointer shape over the game's windows: a named cursor of the game's
// resources ("DUNKADOO", "HARROW") or null for the arrow. An unknown name
// shows the arrow; the simulated desktop reports it. The window procedure
// calls it for every MsgSetCursor, which comes before every mouse message.
void SetPointerShape(const char* cursorName);

// The text caret of a window: a solid block, blinking, drawn over the window.
void CreateCaret(Window* window, int width, int height);
void MoveCaret(int x, int y);  // client coordinates of the caret's window
void ShowCaret(bool show);
void DestroyCaret();

}  // namespace plat
