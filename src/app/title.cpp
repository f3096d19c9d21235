#include "app/title.h"

#include <cstdint>

#include "menu/ball_select.h"
#include "menu/high_score_view.h"
#include "menu/menu_text.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/window.h"
#include "resources/resources.h"
#include "state/art.h"
#include "state/court.h"
#include "state/menu.h"
#include "state/version.h"
#include "state/windows.h"

namespace {

// Rows of the title window below the picture; the desktop shows through them.
constexpr int kTitleExtraRows = 80;
constexpr plat::Colour kVersionColour{128, 0, 0};

constexpr std::uint32_t kPreviewStepMs = 200;
constexpr std::uint32_t kRollStepMs = 30;
constexpr std::uint32_t kLightsStepMs = 150;
constexpr int kLightsWidth = 80, kLightsHeight = 74;

bool MoreThanPassed(std::uint32_t since, std::uint32_t ms) { return plat::TickCount() - since > ms; }

// The lights beside the high-score list take their next cell.
void FlashLights() {
  Menu.lightsFrame = Menu.lightsFrame >= 3 ? 0 : Menu.lightsFrame + 1;
  plat::SelectBitmap(Art.maskDC, Art.lights);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  const int cell = kLightsWidth * Menu.lightsFrame;
  plat::Blit(dc, 5, 100, kLightsWidth, kLightsHeight, Art.maskDC, cell, 0, plat::Rop::Copy);
  plat::Blit(dc, 415, 100, kLightsWidth, kLightsHeight, Art.maskDC, cell + 4 * kLightsWidth, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

}  // namespace

void ShowTitle() {
  plat::Bitmap* picture = res::LoadPicture("TITLE");
  plat::Bitmap* mask = res::LoadPicture("TITLMASK");
  const int w = picture ? picture->width : 0;
  const int h = picture ? picture->height : 0;
  plat::MovePopup(Windows.ball, Court.workRight / 2 - w / 2, Court.workBottom / 2 - h / 2, w, h + kTitleExtraRows);

  plat::Dc* pictureDc = plat::MakeMemoryDc();
  plat::Dc* maskDc = plat::MakeMemoryDc();
  plat::SelectBitmap(pictureDc, picture);
  plat::SelectBitmap(maskDc, mask);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, 0, 0, w, h, maskDc, 0, 0, plat::Rop::AndNot);
  plat::Blit(dc, 0, 0, w, h, pictureDc, 0, 0, plat::Rop::Or);
  plat::ReleaseWindowDc(Windows.ball, dc);
  plat::FreeDc(pictureDc);
  plat::FreeDc(maskDc);
  plat::FreeBitmap(picture);
  plat::FreeBitmap(mask);

  DrawMenuText(300, 38, kVersionColour, "v" + VersionText(kGameVersion));
  if (Menu.titleShowing == 1) {
    Menu.active = 1;
    Menu.mainMenu = 0;
    Menu.reopen = 0;
  }
  plat::ValidatePopup(Windows.ball);
}

void RunMenuFrame() {
  if (Menu.ballSelect == 1 && MoreThanPassed(Menu.animTick, kPreviewStepMs)) {
    Menu.animTick = plat::TickCount();
    SpinBallPreview();
  }
  if (Menu.highScores == 1 && Menu.resetConfirm == 0 && MoreThanPassed(Menu.animTick, kRollStepMs)) {
    Menu.animTick = plat::TickCount();
    RollHighScores();
    if (MoreThanPassed(Menu.lightsTick, kLightsStepMs)) {
      Menu.lightsTick = plat::TickCount();
      FlashLights();
    }
  }
}

std::uint32_t MenuFrameDueInMs() {
  std::uint32_t step = 0;
  if (Menu.ballSelect == 1) step = kPreviewStepMs;
  if (Menu.highScores == 1 && Menu.resetConfirm == 0) step = kRollStepMs;
  if (step == 0) return 0;
  // A step is drawn once more than `step` ms have passed since the last one.
  const std::uint32_t passed = plat::TickCount() - Menu.animTick;
  return passed >= step ? 1 : step + 1 - passed;
}
