/*
 * Lists the help topics as links and opens the page behind the one clicked. A table pairs each
 * link's height with a page flag in Menu, and painting, hovering and clicking all walk it, so a
 * new topic needs a row there. Pointer moves set Menu.linkHover and post a cursor request, which
 * AnswerHelpCursor turns into a pointer shape.
 */
#include "menu/help_menu.h"

#include "menu/help_text.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 305, kHeight = 300;
constexpr plat::Colour kTitleColour{38, 117, 52};
constexpr plat::Colour kLinkColour{84, 84, 190};
constexpr int kLinkX = 10;
constexpr int kLinkBandHeight = 15;

struct HelpLink {
  int y;  // band: y < pointer y < y + 15
  const char* text;
  int* page;
};

constexpr int kLinkCount = 7;
// Links start 25 pixels or more apart and their bands are 15 high, so a pointer height matches at
// most one. The first answers to y 51 to 64.
const HelpLink kLinks[kLinkCount] = {
    {50, "How do I play Dunkadoo?", &Menu.helpPlay},
    {100, "How Can I improve my Shot?", &Menu.helpShot},
    {125, "Explain the INTERNET menus?", &Menu.helpInternet},
    {150, "Explain the OPTIONS/CUSTOMIZE menus?", &Menu.helpOptions},
    {175, "DESKTOP Icon & VIDEO settings", &Menu.helpDesktop},
    {200, "Explain the SHOT ZONE", &Menu.helpShotZone},
    {225, "ABOUT DUNKADOO", &Menu.helpAbout},
};

bool OnLink(const HelpLink& link, int y) { return StrictlyBetween(link.y, y, link.y + kLinkBandHeight); }

void HandleMove(std::intptr_t lParam) {
  StorePointer(lParam);
  Menu.linkHover = 0;
  for (const HelpLink& link : kLinks) {
    if (!OnLink(link, Menu.mouseY)) continue;
    Menu.linkHover = 1;
    // Posted because the hover is known only now; the answer to this request then shows the link
    // pointer.
    plat::PostMsg(Windows.ball, plat::MsgSetCursor, 0, 0);
  }
}

void HandleClick(std::intptr_t lParam) {
  StorePointer(lParam);
  const int y = Menu.mouseY;
  // The last link's band ends at y = 240, above this one, so OK and a link cannot both answer one
  // click. Neither tests x.
  if (StrictlyBetween(260, y, 295)) {
    Menu.help = 0;
    Menu.mainMenu = 1;
    RequestMenuPaint();
    DrawRectButtonPressed(kPageOkButton);
    plat::SetPointerShape(nullptr);
    plat::SleepMs(200);
  }
  // Links give no pressed picture and no sound.
  for (const HelpLink& link : kLinks) {
    if (!OnLink(link, y)) continue;
    Menu.help = 0;
    *link.page = 1;
    RequestMenuPaint();
    plat::SetPointerShape(nullptr);
    plat::SleepMs(50);
  }
}

}  // namespace

void AnswerHelpCursor() {
  // One request uses the flag up, so the link pointer lasts only while moves over a link keep
  // setting it.
  if (Menu.linkHover == 1) {
    plat::SetPointerShape("HARROW");
    Menu.linkHover = 0;
  } else {
    plat::SetPointerShape(nullptr);
  }
}

void DrawHelpMenu() {
  MovePanel(kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  DrawRectButton(kPageOkButton);
  DrawFontText(20, 10, kTitleColour, "HELP MENU", 35, 900, false);
  for (const HelpLink& link : kLinks) DrawHelpText(kLinkX, link.y, kLinkColour, link.text, true);
}

bool HandleHelpMenuMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint: DrawHelpMenu(); return true;
    case plat::MsgSetCursor: AnswerHelpCursor(); return true;
    case plat::MsgMouseMove: HandleMove(lParam); return true;
    case plat::MsgLeftUp: HandleClick(lParam); return true;
    default: return false;
  }
}
