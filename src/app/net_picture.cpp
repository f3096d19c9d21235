/*
 * Draws the net in two blits, mask before picture, into the window that holds it on the current
 * display.
 */
#include "app/net_picture.h"

#include "platform/draw.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/court.h"
#include "state/display.h"
#include "state/windows.h"

void DrawNetPicture() {
  plat::Window* window = Display.fullScreen == 0 ? Windows.net : Windows.ball;
  const int x = Display.fullScreen == 0 ? 0 : Display.netScreenX;
  const int y = Display.fullScreen == 0 ? 0 : Display.netScreenY;
  plat::Dc* dc = plat::GetWindowDc(window);
  // The mask must go first: it clears the net's pixels, so the Or adds the picture's colours
  // unmixed.
  plat::Blit(dc, x, y, Court.netWidth, Court.netHeight, Art.netMaskDC, 0, 0, plat::Rop::AndNot);
  plat::Blit(dc, x, y, Court.netWidth, Court.netHeight, Art.netDC, 0, 0, plat::Rop::Or);
  plat::ReleaseWindowDc(window, dc);
}
