/*
 * Keeps the state that the popup windows share: their place in the live list, their rectangle and
 * surface, and whether a repaint is due. A window is set up by InitPopup, entered by AddPopup and
 * ended by RetirePopup, after which its record stays readable but most calls ignore it. Changes
 * that call for new drawing go through MarkPending, which WindowToPaint later turns into a paint
 * message.
 */
#include "platform/common/popups.h"

#include <algorithm>

#include "platform/draw/dc.h"

namespace common {

void InitPopup(PopupCore* popup, const char* title, int x, int y, int width, int height, bool taskBarEntry) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  popup->title = title ? title : "";
  popup->taskBarEntry = taskBarEntry;
  // The sizes are clamped first, so the rectangle is never inverted and matches the surface.
  popup->rect = {x, y, x + width, y + height};
  popup->surface = SeeThroughSurface(width, height);
}

void AddPopup(plat::Window* window, bool atFront) {
  DesktopCore& core = Core();
  core.windows.insert(atFront ? core.windows.begin() : core.windows.end(), window);
  if (PopupOf(window)->taskBarEntry && !core.ball) core.ball = window;
  // Sent last, so that the window procedure already finds the window in the list.
  plat::SendMsg(window, plat::MsgCreate, 0, 0);
}

bool RetirePopup(plat::Window* window) {
  DesktopCore& core = Core();
  if (!window || !PopupOf(window)->alive) return false;
  // The window is still alive during this message, so its handler can still use the surface and
  // the other calls that refuse dead windows.
  plat::SendMsg(window, plat::MsgDestroy, 0, 0);
  PopupCore* popup = PopupOf(window);
  popup->alive = false;
  popup->shown = false;
  plat::ForgetTiles(&popup->kept);
  std::erase(core.windows, window);
  Forget(core.queue, window);
  if (core.focus == window) core.focus = nullptr;
  if (core.ball == window) core.ball = nullptr;
  core.graveyard.push_back(window);
  return true;
}

void MarkPending(PopupCore* popup) {
  popup->pending = true;
  // Clearing this makes WindowToPaint name the window again, even if an earlier paint went out and
  // left the region pending.
  popup->paintSent = false;
}

SurfaceMove MovePopupSurface(plat::Window* window, int x, int y, int width, int height) {
  if (!window || !PopupOf(window)->alive) return {};
  PopupCore* popup = PopupOf(window);
  SurfaceMove move = MoveSurface(&popup->surface, &popup->rect, x, y, width, height);
  if (move.moved) plat::ForgetTiles(&popup->kept);
  // A move alone carries the pixels along and needs no repaint; only a new size does.
  if (move.resized) MarkPending(popup);
  return move;
}

bool SetPopupShown(plat::Window* window, bool show) {
  if (!window || !PopupOf(window)->alive) return false;
  PopupCore* popup = PopupOf(window);
  // Must be tested before shown is overwritten; showing a window that is already visible asks for
  // no repaint.
  if (show && !popup->shown) MarkPending(popup);
  popup->shown = show;
  return true;
}

bool ChangeScale(int scale) {
  if (scale == plat::DrawScale()) return false;
  // The new scale is set before the loop, which reads it back through DrawScale for each surface.
  plat::SetDrawScale(scale);
  DesktopCore& core = Core();
  for (plat::Window* window : core.windows) {
    plat::RescaleWithTiles(&PopupOf(window)->kept, &PopupOf(window)->surface, plat::DrawScale());
    MarkPending(PopupOf(window));
  }
  // Posted rather than sent, so the ball window hears of it after the messages already queued,
  // when all surfaces have been rescaled.
  if (core.ball) Post(core.queue, plat::Message{core.ball, plat::MsgScaleChanged, 0, 0});
  return true;
}

plat::Dc* SurfaceDc(plat::Window* window) {
  plat::Dc* dc = plat::MakeMemoryDc();
  if (window && PopupOf(window)->alive) {
    plat::SelectBitmap(dc, &PopupOf(window)->surface);
    dc->kept = &PopupOf(window)->kept;
  }
  return dc;
}

}  // namespace common

namespace plat {

bool IsPopupShown(const Window* window) {
  return window && common::PopupOf(window)->alive && common::PopupOf(window)->shown;
}

// Unlike its neighbours this also answers for a destroyed window, with its last rectangle.
Rect PopupRect(const Window* window) { return window ? common::PopupOf(window)->rect : Rect{}; }

void PrepareWindowSize(Window* window, int width, int height) {
  if (window && common::PopupOf(window)->alive) common::PrepareSurface(&common::PopupOf(window)->surface, width, height);
}

Window* FocusedPopup() { return common::Core().focus; }

bool HasPendingRepaint(const Window* window) {
  return window && common::PopupOf(window)->alive && common::PopupOf(window)->pending;
}

void ValidatePopup(Window* window) {
  // paintSent stays as it is; the next MarkPending resets it.
  if (window) common::PopupOf(window)->pending = false;
}

void KeepWindowPicture(Window* window) {
  if (window && common::PopupOf(window)->alive) KeepTiles(&common::PopupOf(window)->kept, common::PopupOf(window)->surface);
}

void PutBackWindowPicture(Window* window) {
  if (!window || !common::PopupOf(window)->alive || !common::PopupOf(window)->kept.active) return;
  Dc* dc = GetWindowDc(window);
  PutBackTiles(&common::PopupOf(window)->kept, dc);
  ReleaseWindowDc(window, dc);
}

void InvalidatePopup(Window* window, Rect clientArea) {
  if (!window || !common::PopupOf(window)->alive) return;
  // The area only decides whether anything is due: an empty one is ignored, and any other marks
  // the whole window, as no partial region is stored.
  if (clientArea.right > clientArea.left && clientArea.bottom > clientArea.top)
    common::MarkPending(common::PopupOf(window));
}

}  // namespace plat
