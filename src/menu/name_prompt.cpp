/*
 * Shows player 1's name and the leading name of the chosen record game, and lets the player go on
 * or rename. A click either moves on to the instructions or opens the name entry, which sets this
 * prompt's flag again when it closes outside a 2 PLAYER set-up.
 */
#include "menu/name_prompt.h"

#include <algorithm>
#include <string>

#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "menu/name_entry.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "state/high_scores.h"
#include "state/menu.h"
#include "state/players.h"
#include "state/session.h"

namespace {

constexpr int kWidth = 240, kHeight = 180;
constexpr int kNameRight = kWidth - 5;  // the border's inner edge
constexpr plat::Colour kLeaderColour{12, 12, 192};
constexpr RectButton kOkButton{35, 140, "OK", 68, 145, 16};
constexpr RectButton kChangeButton{130, 140, "Change", 143, 145, 16};

// The table of the chosen record game, or null for the other game types.
const HighScoreEntry* LeaderOfGame(int gameType) {
  switch (gameType) {
    case kTwoMinClock: return &HighScores.clock[0];
    case kGameTo21: return &HighScores.to21[0];
    case kConsecutiveShots: return &HighScores.inRow[0];
    default: return nullptr;
  }
}

// Stops at the first zero or at the field's end, so a name that fills its field without a
// terminator is still read within bounds.
std::string TextOf(const char* field, std::size_t size) {
  return std::string(field, std::find(field, field + size, '\0'));
}

void PressOk() {
  Menu.instructions = 1;
  Menu.namePrompt = 0;
  // The pressed face is held for 200 ms on this panel; the paint for the next screen is asked for
  // only afterwards.
  DrawRectButtonPressed(kOkButton);
  plat::SleepMs(200);
  RequestMenuPaint();
}

void HandleClick(std::intptr_t lParam) {
  StorePointer(lParam);
  const int x = Menu.mouseX, y = Menu.mouseY;
  if (!StrictlyBetween(140, y, 172)) return;
  // The x bands are the 85-pixel button faces, 35 to 120 and 130 to 215, so one click cannot match
  // both.
  if (StrictlyBetween(35, x, 120)) PressOk();
  if (StrictlyBetween(130, x, 215)) {
    Menu.namePrompt = 0;
    OpenNameEntry(1);
  }
}

}  // namespace

void DrawNamePrompt() {
  MovePanel(kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  if (Session.currentPlayer == 1) {
    DrawMenuText(15, 20, kMenuBlack, "CURRENT PLAYER NAME IS:");
    // Keeps each component within 0 to 255; a stored 300 would show as 44.
    const plat::Colour nameColour{Players.p1Colour[0] & 255, Players.p1Colour[1] & 255, Players.p1Colour[2] & 255};
    DrawMenuTextWithin(15, 50, nameColour, TextOf(Players.p1Name, sizeof Players.p1Name), kNameRight);
    DrawMenuText(15, 80, kMenuBlack, "HIGHEST SCORE BELONGS TO:");
    // A game type without a record table gives null, and the line under the heading stays empty.
    if (const HighScoreEntry* leader = LeaderOfGame(Session.gameType)) {
      DrawMenuTextWithin(15, 110, kLeaderColour, TextOf(leader->name, sizeof leader->name), kNameRight);
    }
  }
  DrawRectButton(kOkButton);
  DrawRectButton(kChangeButton);
}

bool HandleNamePromptMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  if (message == plat::MsgPaint) {
    DrawNamePrompt();
    return true;
  }
  if (message == plat::MsgLeftUp) {
    HandleClick(lParam);
    return true;
  }
  return false;
}
