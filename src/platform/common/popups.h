// The bookkeeping of the game's popup windows, the same on every backend:
// each backend's window record derives from PopupCore and its desktop record
// from DesktopCore, and adds what only it needs (its native window, what it
// has presented). The calls that are the same everywhere are defined in
// popups.cpp (windows) and dispatch.cpp (messages); the backends define the
// rest with the helpers below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/message_queue.h"
#include "platform/common/surface_move.h"
#include "platform/draw.h"
#include "platform/draw/kept_tiles.h"
#include "platform/window.h"

namespace common {

struct PopupCore {
  std::string title;
  bool taskBarEntry = false;
  bool alive = true;  // false once destroyed: messages already taken may still name it
  plat::Rect rect;    // game coordinates (the work area's corner is (0, 0))
  bool shown = false;
  plat::Bitmap surface;    // the window's content, its own size
  bool pending = false;    // a pending repaint region
  bool paintSent = false;  // a paint went out for the current region
  plat::KeptTiles kept;    // KeepWindowPicture's picture of the surface
  std::uint32_t revision = 0;  // PopupRevision: grows whenever the surface may change
};

struct DesktopCore {
  std::vector<plat::Window*> windows;    // live ones, in the backend's order
  std::vector<plat::Window*> graveyard;  // destroyed ones: messages already taken may name them
  MessageQueue queue;
  plat::Window* focus = nullptr;
  plat::Window* ball = nullptr;  // the first window with a task-bar entry: the one a close request goes to
};

// Where the backend keeps its records; each backend defines these two.
DesktopCore& Core();
PopupCore* PopupOf(plat::Window* window);
inline const PopupCore* PopupOf(const plat::Window* window) { return PopupOf(const_cast<plat::Window*>(window)); }

// Fills the common part of a new record: hidden, all see-through, sizes
// below 0 taken as 0.
void InitPopup(PopupCore* popup, const char* title, int x, int y, int width, int height, bool taskBarEntry);
// Enters a new window among the live ones (at the front or the back of the
// list) and sends MsgCreate.
void AddPopup(plat::Window* window, bool atFront);
// Sends MsgDestroy and moves a live window to the graveyard: it loses the
// focus and its queued messages. False, doing nothing, for a dead one; the
// backend then lets its native window go.
bool RetirePopup(plat::Window* window);

// The window's region becomes pending, and a paint is due for it.
void MarkPending(PopupCore* popup);
// The new rectangle with the overlap kept; a new size makes the region
// pending. Nothing happens to a dead window.
SurfaceMove MovePopupSurface(plat::Window* window, int x, int y, int width, int height);
// The rectangle at (x, y), of the same size, and the surface as it was: its
// pixels go with the window. False, doing nothing, for a dead window or one
// already there.
bool ShiftPopup(plat::Window* window, int x, int y);
// Shows or hides; showing a hidden window makes its region pending. False
// for a dead window.
bool SetPopupShown(plat::Window* window, bool show);
// The screen's density changed: new bitmaps and fonts come at `scale`, every
// live window's surface is taken to it (what it showed and its kept picture
// resampled, the whole window pending, to be drawn anew) and the ball window
// is told with MsgScaleChanged. False, doing nothing, when DrawScale() already is it.
bool ChangeScale(int scale);
// A memory context on the window's surface (on nothing for a dead window).
plat::Dc* SurfaceDc(plat::Window* window);

// The window a paint is due for, when nothing is queued: a shown one with a
// pending region that has not had its paint yet.
plat::Window* WindowToPaint();
// What PeekMsg returns once the backend has read its input.
bool PeekNext(plat::Message* message);
// Removes the next message, as TakeMsg does, without waiting; false when
// nothing waits. A message for a window destroyed meanwhile comes out empty.
// `activate` says whether it was a press that activates its window.
bool TakeNext(plat::Message* message, bool* activate);
// TakeMsg on a real desktop: waits for a message when none waits, then does
// with it what the desktop does (AfterTake).
bool TakeWaiting(plat::Message* message);

}  // namespace common
