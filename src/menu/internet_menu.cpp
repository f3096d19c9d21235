#include "menu/internet_menu.h"

#include <cctype>
#include <string>

#include "game/web_site.h"
#include "menu/menu_framework.h"
#include "menu/score_transfer.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 310, kHeight = 255;
constexpr int kRowCount = 5;
enum Entry { kWorldScores, kVisit, kTransfer, kContact, kLastMenu };

// The label of VISIT depends on the site, so the rows are made when used.
struct Rows {
  std::string visit = VisitLabel(WebSiteAddress);
  MenuRow rows[kRowCount] = {
      {0, "TOP WORLD WIDE HIGH SCORES", 10, 45},
      {2, visit.c_str(), 90, 125},
      {3, "TRANSFER YOUR HIGH SCORES", 130, 165},
      {4, "CONTACT US (HAVE A SUGGESTION)", 170, 205},
      {5, "LAST MENU", 210, 245},
  };
};

// The link is a fixed address of the game, handed over as one argument.
void OpenSitePage(const char* page) {
  RequestMenuPaint();  // the menu stays up and redraws once the browser has the link
  plat::SleepMs(100);
  plat::OpenLink(std::string(WebSiteAddress) + page);
}

void RunEntry(int entry) {
  switch (entry) {
    case kWorldScores: OpenSitePage("/HighScor.htm"); break;
    case kVisit: OpenSitePage(""); break;
    case kTransfer:
      RequestMenuPaint();
      plat::SleepMs(100);
      BuildTransferText(Windows.ball);
      plat::OpenLink(std::string(WebSiteAddress) + "/Transfer.htm");
      break;
    case kContact: OpenSitePage("/FeedTop.htm"); break;
    case kLastMenu:
      SwitchScreen(&Menu.internet, &Menu.mainMenu);
      break;
    default: break;
  }
}

}  // namespace

std::string VisitLabel(const std::string& siteAddress) {
  std::string host = siteAddress;
  const std::size_t scheme = host.find("://");
  if (scheme != std::string::npos) host.erase(0, scheme + 3);
  for (char& c : host) c = char(std::toupper(static_cast<unsigned char>(c)));
  return "VISIT " + host;
}

void DrawInternetMenu() {
  Rows rows;
  DrawRowMenu(kWidth, kHeight, rows.rows, kRowCount);
}

bool HandleInternetMenuMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  if (message == plat::MsgPaint) {
    DrawInternetMenu();
    return true;
  }
  if (message == plat::MsgLeftUp) {
    Rows rows;
    ClickRowMenu(lParam, rows.rows, kRowCount, RunEntry);
    return true;
  }
  return false;
}
