#include "menu/player_names.h"

#include "menu/name_entry.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "menu/panel_pieces.h"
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
constexpr plat::Colour kBlack{0, 0, 0};
constexpr plat::Colour kCaption{234, 244, 38};
constexpr plat::Colour kCaptionPressed{100, 100, 100};
constexpr std::uint32_t kPressMs = 200;

plat::Colour ColourOf(const int rgb[3]) { return {rgb[0], rgb[1], rgb[2]}; }

void DrawCaption(int x, int y, const char* text, plat::Colour colour) {
  DrawFontText(x, y, colour, text, 16, 600, false);
}

void ClickPlayerNames(int x, int y) {
  if (StrictlyBetween(45, y, 80) && StrictlyBetween(210, x, 295)) {
    Menu.playerNames = 0;
    OpenNameEntry(1);
  }
  if (StrictlyBetween(105, y, 135) && StrictlyBetween(210, x, 295)) {
    Menu.playerNames = 0;
    OpenNameEntry(2);
  }
  if (StrictlyBetween(150, y, 180) && StrictlyBetween(110, x, 195)) {
    Menu.instructions = 1;
    Menu.playerNames = 0;
    DrawButtonFace(Art.buttonRect, 110, 150, true);
    DrawCaption(143, 155, "OK", kCaptionPressed);
    plat::SleepMs(kPressMs);
    RequestMenuPaint();
  }
}

}  // namespace

void DrawPlayerNames() {
  MovePanel(kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  // A long name is set narrower rather than run under the Change buttons.
  DrawMenuTextWithin(15, 50, ColourOf(Players.p1Colour), Players.p1Name, kChangeX);
  DrawMenuText(15, 20, kBlack, "CURRENT PLAYER 1 NAME IS:");
  DrawButtonFace(Art.buttonRect, 210, 45, false);
  DrawCaption(223, 50, "Change", kCaption);
  DrawMenuText(15, 80, kBlack, "CURRENT PLAYER 2 NAME IS:");
  DrawMenuTextWithin(15, 110, ColourOf(Players.p2Colour), Players.p2Name, kChangeX);
  DrawButtonFace(Art.buttonRect, 210, 105, false);
  DrawCaption(223, 110, "Change", kCaption);
  DrawButtonFace(Art.buttonRect, 110, 150, false);
  DrawCaption(143, 155, "OK", kCaption);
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
    default:
      return false;
  }
}
