/*
 * Centres the ball window, combines the title picture with its mask over what lies there, writes
 * the version on top and, while the title is current, enters menu mode.
 */
#include "app/title.h"

#include "menu/menu_text.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "resources/resources.h"
#include "state/court.h"
#include "state/menu.h"
#include "state/version.h"
#include "state/windows.h"

namespace {

// Rows of the title window below the picture; the desktop shows through them.
constexpr int kTitleExtraRows = 80;
constexpr plat::Colour kVersionColour{128, 0, 0};

}  // namespace

void ShowTitle() {
  const plat::Bitmap* picture = res::FindPicture("TITLE");
  const plat::Bitmap* mask = res::FindPicture("TITLMASK");
  const int w = picture ? picture->width : 0;
  const int h = picture ? picture->height : 0;
  // The extra rows are left out of the centring, so the picture itself sits in the middle: 400
  // wide on 1000 starts at 300. A picture not found counts as 0 by 0.
  plat::MovePopup(Windows.ball, Court.workRight / 2 - w / 2, Court.workBottom / 2 - h / 2, w, h + kTitleExtraRows);

  plat::Dc* pictureDc = plat::MakeMemoryDc();
  plat::Dc* maskDc = plat::MakeMemoryDc();
  plat::SelectPicture(pictureDc, picture);
  plat::SelectPicture(maskDc, mask);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, 0, 0, w, h, maskDc, 0, 0, plat::Rop::AndNot);
  plat::Blit(dc, 0, 0, w, h, pictureDc, 0, 0, plat::Rop::Or);
  plat::ReleaseWindowDc(Windows.ball, dc);
  plat::FreeDc(pictureDc);
  plat::FreeDc(maskDc);

  DrawMenuText(300, 38, kVersionColour, "v" + VersionText(kGameVersion));
  if (Menu.titleShowing == 1) {
    // With both flags set, MakeArtFor can leave the art to idle time.
    Menu.active = 1;
    Menu.mainMenu = 0;
    Menu.reopen = 0;
  }
  plat::ValidatePopup(Windows.ball);
}
