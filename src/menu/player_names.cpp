/*
 * Shows both players' names and routes the clicks on the screen's three buttons. A paint places
 * and redraws the whole panel from Players; a left button up is stored in Menu and then tested
 * against the buttons. Each button clears Menu.playerNames, and then either name entry opens for
 * player 1 or 2, or the instructions follow.
 */
#include "menu/player_names.h"

#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "menu/name_entry.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/menu.h"
#include "state/players.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 310, kHeight = 195;
constexpr int kChangeX = 210;  // the Change buttons' left edge
constexpr RectButton kChange1Button{kChangeX, 45, "Change", 223, 50};
constexpr RectButton kChange2Button{kChangeX, 105, "Change", 223, 110};
constexpr RectButton kOkButton{110, 150, "OK", 143, 155};
constexpr std::uint32_t kPressMs = 200;

plat::Colour ColourOf(const int rgb[3]) { return {rgb[0], rgb[1], rgb[2]}; }

void ClickPlayerNames(int x, int y) {
  if (StrictlyBetween(45, y, 80) && StrictlyBetween(210, x, 295)) {
    Menu.playerNames = 0;
    OpenNameEntry(1);
  }
  if (StrictlyBetween(105, y, 135) && StrictlyBetween(210, x, 295)) {
    Menu.playerNames = 0;
    OpenNameEntry(2);
  }
  // The OK button's 85 x 30 face without its edges: 110 + 85 = 195 and 150 + 30 = 180. The three
  // areas do not overlap, so a click runs one branch at most.
  if (StrictlyBetween(150, y, 180) && StrictlyBetween(110, x, 195)) {
    Menu.instructions = 1;
    Menu.playerNames = 0;
    DrawRectButtonPressed(kOkButton);
    // The pause comes before the paint request, so the pressed face stays visible before the next
    // screen is asked for.
    plat::SleepMs(kPressMs);
    RequestMenuPaint();
  }
}

}  // namespace

void DrawPlayerNames() {
  // Unlike the options panel, this one is placed again at every paint.
  MovePanel(kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  // A long name is set narrower rather than run under the Change buttons.
  DrawMenuTextWithin(15, 50, ColourOf(Players.p1Colour), Players.p1Name, kChangeX);
  DrawMenuText(15, 20, kMenuBlack, "CURRENT PLAYER 1 NAME IS:");
  DrawRectButton(kChange1Button);
  DrawMenuText(15, 80, kMenuBlack, "CURRENT PLAYER 2 NAME IS:");
  DrawMenuTextWithin(15, 110, ColourOf(Players.p2Colour), Players.p2Name, kChangeX);
  DrawRectButton(kChange2Button);
  DrawRectButton(kOkButton);
}

bool HandlePlayerNamesMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint:
      DrawPlayerNames();
      FinishPaint();
      return true;
    case plat::MsgLeftUp:
      StoreClick(lParam);
      ClickPlayerNames(Menu.clickX, Menu.clickY);
      return true;
    default: return false;
  }
}
