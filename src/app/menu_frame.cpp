/*
 * Steps the timed animations of menu mode and tells the idle loop how long it may sleep before the
 * next step. The ball preview and the high-score roll share Menu.animTick, while the lights keep a
 * tick of their own.
 */
#include "app/menu_frame.h"

#include "menu/ball_select.h"
#include "menu/high_score_view.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

constexpr std::uint32_t kPreviewStepMs = 200;
constexpr std::uint32_t kRollStepMs = 30;
constexpr std::uint32_t kLightsStepMs = 150;
constexpr int kLightsWidth = 80, kLightsHeight = 74;

bool MoreThanPassed(std::uint32_t since, std::uint32_t ms) { return plat::TickCount() - since > ms; }

// The lights beside the high-score list take their next cell.
void FlashLights() {
  // Cells run 0 to 3 and wrap. The right-hand lights use the four cells after them: frame 2 copies
  // from x 160 and x 480.
  Menu.lightsFrame = Menu.lightsFrame >= 3 ? 0 : Menu.lightsFrame + 1;
  plat::SelectPicture(Art.maskDC, Art.lights);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  const int cell = kLightsWidth * Menu.lightsFrame;
  plat::Blit(dc, 5, 100, kLightsWidth, kLightsHeight, Art.maskDC, cell, 0, plat::Rop::Copy);
  plat::Blit(dc, 415, 100, kLightsWidth, kLightsHeight, Art.maskDC, cell + 4 * kLightsWidth, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

}  // namespace

void RunMenuFrame() {
  if (Menu.ballSelect == 1 && MoreThanPassed(Menu.animTick, kPreviewStepMs)) {
    Menu.animTick = plat::TickCount();
    SpinBallPreview();
  }
  if (Menu.highScores == 1 && Menu.resetConfirm == 0 && MoreThanPassed(Menu.animTick, kRollStepMs)) {
    Menu.animTick = plat::TickCount();
    RollHighScores();
    // Tested only on a roll step, so MenuFrameDueInMs need not count the lights.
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
  // The test is strict: 10 ms into a 30 ms step leaves 21. An overdue step gives 1, since 0 means
  // no animation.
  return passed >= step ? 1 : step + 1 - passed;
}
