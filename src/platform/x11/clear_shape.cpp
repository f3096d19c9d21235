// A window that stays mapped but shows nothing.
#include <X11/extensions/shape.h>

#include "platform/x11/x11_desktop.h"

namespace x11 {

void ClearShape(::Window xid) {
  // One pixel just outside the window: nothing of it shows. An empty list
  // of rectangles would do the same for the X server, but some compositors
  // take it for no shape at all and show the whole window.
  XRectangle outside{-1, -1, 1, 1};
  XShapeCombineRectangles(TheDesktop().display, xid, ShapeBounding, 0, 0, &outside, 1, ShapeSet, YXBanded);
}

bool ShapeShows(const XRectangle* rects, int count) {
  for (int i = 0; i < count; ++i)
    if (rects[i].x + rects[i].width > 0 && rects[i].y + rects[i].height > 0) return true;
  return false;
}

}  // namespace x11
