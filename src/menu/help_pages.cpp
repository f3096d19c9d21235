/*
 * Paints the help page whose flag is set and leads back to the help menu on OK. The state is one
 * flag per page in Menu, reached through kPageFlags by both the paint and the click path. A click
 * on OK clears these flags and sets Menu.help, which passes later messages to the help menu.
 */
#include "menu/help_pages.h"

#include "menu/help_menu.h"
#include "menu/help_text.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/menu.h"
#include "state/settings.h"
#include "state/version.h"

namespace {

constexpr int kWidth = 305, kHeight = 300;
constexpr plat::Colour kLineColour{84, 84, 190};
constexpr plat::Colour kVersionColour{200, 0, 0};
constexpr int kLineX = 7;
constexpr int kTextHeight = 17, kTextWeight = 500;

// The page flags in the order their pages are painted.
int* const kPageFlags[kHelpPageCount] = {&Menu.helpPlay,    &Menu.helpShot,     &Menu.helpInternet, &Menu.helpOptions,
                                         &Menu.helpDesktop, &Menu.helpShotZone, &Menu.helpAbout};

void DrawAboutPage() {
  DrawFontText(10, 10, kMenuBlack, "Dunkadoo", 35, 900, false);
  DrawFontText(176, 20, kVersionColour, "v", kTextHeight, kTextWeight, false);
  DrawFontText(179, 20, kVersionColour, VersionText(Settings.fileVersion), kTextHeight, kTextWeight, false);
  // The publisher lines land at y 50, 64 and 78.
  for (int i = 0; i < 3; ++i)
    DrawFontText(10, 50 + 14 * i, kMenuBlack, kPublisherLines[i], kTextHeight, kTextWeight, false);
}

void PaintSetPages() {
  for (int i = 0; i < kHelpPageCount; ++i) {
    // The cast relies on kPageFlags following the enum's order: index 2 is helpInternet and also
    // HelpPage::Internet.
    if (*kPageFlags[i] == 1) DrawHelpPage(HelpPage(i));
  }
}

void HandleClick(std::intptr_t lParam) {
  StorePointer(lParam);
  // Only y is tested, so a click beside the button at the same height counts too.
  if (!StrictlyBetween(260, Menu.mouseY, 295)) return;
  Menu.help = 1;
  RequestMenuPaint();
  // With every flag cleared HelpPageShowing turns false, and the page handler gets no more
  // messages.
  for (int* flag : kPageFlags) *flag = 0;
  DrawRectButtonPressed(kPageOkButton);
  plat::SetPointerShape(nullptr);
  // The pause keeps the pressed button visible for a moment before the help menu replaces it.
  plat::SleepMs(200);
}

}  // namespace

bool HelpPageShowing() {
  for (int* flag : kPageFlags) {
    if (*flag == 1) return true;
  }
  return false;
}

void DrawHelpPage(HelpPage page) {
  MovePanel(kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  if (page == HelpPage::About) {
    DrawAboutPage();
  } else {
    PageText text = HelpPageLines(page);
    for (int i = 0; i < text.count; ++i) {
      DrawHelpText(kLineX, text.lines[i].y, kLineColour, text.lines[i].text, false);
    }
  }
  DrawRectButton(kPageOkButton);
}

bool HandleHelpPageMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint: PaintSetPages(); return true;
    case plat::MsgSetCursor: AnswerHelpCursor(); return true;
    case plat::MsgLeftUp: HandleClick(lParam); return true;
    default: return false;
  }
}
