/*
 * Draws the main menu and carries out the row that was clicked. The kRows table serves both the
 * painting and the click test, and the row's number goes to RunRow. From there control passes to
 * another screen, to the closing of the program or back to play.
 */
#include "menu/main_menu.h"

#include "app/display_modes.h"
#include "menu/menu_framework.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 160, kHeight = 300;
// HIGH SCORES and HELP share the edge y = 170, which belongs to neither.
constexpr MenuRow kRows[] = {
    {0, "GAMES", 10, 45},  {1, "OPTIONS", 50, 85}, {2, "INTERNET", 90, 125}, {3, "HIGH SCORES", 130, 170},
    {4, "HELP", 170, 210}, {5, "QUIT", 210, 245},  {6, "RESUME", 250, 285},
};
// Must equal the number of entries in kRows, as it bounds both uses of the table.
constexpr int kRowCount = 7;

void GoTo(int* screen) { SwitchScreen(&Menu.mainMenu, screen); }

// The cases match the first field of the kRows entries, so both change together.
void RunRow(int row) {
  switch (row) {
    case 0: GoTo(&Menu.games); break;
    case 1: GoTo(&Menu.options); break;
    case 2: GoTo(&Menu.internet); break;
    case 3:
      // Set before the switch, so the view opens on the first list.
      Menu.highScoreCategory = 1;
      GoTo(&Menu.highScores);
      break;
    case 4: GoTo(&Menu.help); break;
    case 5:
      // No confirmation: the program ends, and its close writes the options.
      Menu.active = 0;
      plat::PostMsg(Windows.ball, plat::MsgClose, 0, 0);
      break;
    case 6:
      plat::SleepMs(50);
      ResumePlay();  // leaves Menu.mainMenu set
      break;
    default: break;
  }
}

}  // namespace

void DrawMainMenu() {
  PlacePanelCorner();
  DrawRowMenu(kWidth, kHeight, kRows, kRowCount);
}

bool HandleMainMenuMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint: DrawMainMenu(); return true;
    case plat::MsgSetCursor: plat::SetPointerShape(nullptr); return true;
    case plat::MsgLeftUp: ClickRowMenu(lParam, kRows, kRowCount, RunRow); return true;
    case plat::MsgKeyDown:
      // Other keys are refused, which lets the dispatcher offer them to a later screen that is up.
      if (wParam != plat::KeyEscape && wParam != plat::KeyF12) return false;
      ResumePlay();
      return true;
    default: return false;
  }
}
