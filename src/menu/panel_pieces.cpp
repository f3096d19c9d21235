/*
 * Copies pictures into the ball window for the panels, stores click positions in Menu and closes a
 * paint.
 */
#include "menu/panel_pieces.h"

#include "platform/messages.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

constexpr int kButtonWidth = 85, kButtonHeight = 30;

}  // namespace

void DrawPicture(int x, int y, int w, int h, const plat::Bitmap* picture, int sx, int sy, plat::Rop rop) {
  if (picture == nullptr) return;
  // The work context holds the net patch during play: hand it back after.
  plat::Bitmap* held = plat::SelectBitmap(Art.workDC, const_cast<plat::Bitmap*>(picture));
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, x, y, w, h, Art.workDC, sx, sy, rop);
  plat::ReleaseWindowDc(Windows.ball, dc);
  plat::SelectBitmap(Art.workDC, held);
}

void DrawButtonFace(const plat::Bitmap* picture, int x, int y, bool pressed) {
  // The two faces lie side by side, so the pressed one starts at sx 85.
  DrawPicture(x, y, kButtonWidth, kButtonHeight, picture, pressed ? kButtonWidth : 0, 0, plat::Rop::Copy);
}

void StoreClick(std::intptr_t lParam) {
  Menu.clickX = plat::PositionX(lParam);
  Menu.clickY = plat::PositionY(lParam);
}

// The panels draw through window contexts, which leaves the window marked for repainting; without
// this call the paint message would keep coming back.
void FinishPaint() { plat::ValidatePopup(Windows.ball); }
