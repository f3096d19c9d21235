// The window procedure shared by the ball and the net window. In menu mode
// every message goes to the menu dispatcher; in play each window has its own
// table. The default processing follows whatever is not answered here.
#include "app/window_proc.h"

#include "app/display_modes.h"
#include "app/hide_key.h"
#include "art/art.h"
#include "menu/menu_dispatch.h"
#include "physics/throw.h"
#include "platform/window.h"
#include "state/display.h"
#include "state/menu.h"
#include "state/settings.h"
#include "state/throw.h"
#include "state/windows.h"
#include "storage/options_file.h"

namespace {

// The part of the ball window the help panel lies in.
constexpr plat::Rect kHelpPanelArea{0, 0, 400, 300};

bool IsQuitKey(std::uintptr_t key) { return key == plat::KeyEscape || key == plat::KeyF12; }

bool IsMouseMessage(std::uint32_t message) {
  return message == plat::MsgMouseMove || message == plat::MsgLeftDown || message == plat::MsgLeftUp ||
         message == plat::MsgRightDown;
}

std::intptr_t BallWindowMessage(plat::Window* window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  // The hidden game shows nothing: what is left of its window (one pixel,
  // or the pointer capture of a drag) neither takes the ball nor lets it go
  // nor opens the menu. The hide key serves the ball anew.
  if (Display.hidden == 1 && IsMouseMessage(message)) return 0;
  switch (message) {
    case plat::MsgCreate: return 0;
    case plat::MsgPaint:
      // Only the full-screen display repaints; otherwise the region stays
      // pending for the game frame to find.
      RepaintFullScreen();
      return 0;
    case plat::MsgEraseBackground: return 1;  // never erased: the window shows what lies under it
    case plat::MsgSetCursor: plat::SetPointerShape("DUNKADOO"); return 0;
    case plat::MsgKeyDown:
      if (IsQuitKey(wParam)) {
        QuitGame();
      } else if (wParam == plat::KeyM || wParam == plat::KeyKeypadMinus) {
        Settings.showMessage = Settings.showMessage == 1 ? 0 : 1;
        plat::InvalidatePopup(Windows.ball, kHelpPanelArea);
      }
      break;
    case plat::MsgChar: ToggleHidden(static_cast<char>(wParam & 0xFF)); return 0;
    case plat::MsgMouseMove:
      // A move that reports the left button up ends a drag, wherever the
      // button-up message went.
      if ((wParam & plat::kLeftButton) == 0 && Throw.dragging == 1) ReleaseBall();
      return 0;
    case plat::MsgLeftDown: GrabBall(); return 0;
    case plat::MsgLeftUp:
      // The throw leaves at once, with the speed of the last drag samples;
      // a full-screen press that missed the ball holds nothing to let go.
      if (Display.fullScreen == 0 || Throw.dragging == 1) ReleaseBall();
      return 0;
    case plat::MsgRightDown: OpenMenuFromPlay(false); return 0;
    case plat::MsgDestroy:
      ReleaseArt();
      plat::PostQuit(0);
      return 0;
    default: break;
  }
  return plat::DefaultProcessing(window, message, wParam, lParam);
}

std::intptr_t NetWindowMessage(plat::Window* window, std::uint32_t message, std::uintptr_t wParam,
                               std::intptr_t lParam) {
  switch (message) {
    case plat::MsgCreate: return 0;
    case plat::MsgPaint: return 0;  // repaired by the game frame
    case plat::MsgEraseBackground: return 1;
    case plat::MsgKeyDown:
      if (IsQuitKey(wParam)) QuitGame();
      break;
    case plat::MsgLeftDown:
      // Both windows to the front, the ball window last, keeping the focus.
      plat::FocusPopup(Windows.net);
      plat::FocusPopup(Windows.ball);
      return 0;
    case plat::MsgRightDown: OpenMenuFromPlay(true); return 0;
    default: break;
  }
  return plat::DefaultProcessing(window, message, wParam, lParam);
}

}  // namespace

void QuitGame() {
  Menu.active = 0;
  plat::PostMsg(Windows.ball, plat::MsgClose, 0, 0);
}

void OpenMenuFromPlay(bool fromNetWindow) {
  Menu.active = 1;
  Menu.reopen = 1;
  if (!fromNetWindow) Menu.mainMenu = 1;
  plat::PostMsg(Windows.ball, plat::MsgPaint, 0, 0);
  plat::ShowPopup(Windows.net, false);
  if (fromNetWindow) plat::FocusPopup(Windows.ball);
}

std::intptr_t GameWindowProc(plat::Window* window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  // Every way of closing the game keeps the options: the quit keys and QUIT
  // post this close, and the desktop sends it for its own close requests.
  if (message == plat::MsgClose && window == Windows.ball) SaveOptions();
  // The windows come back pending after a change of scale, so each is
  // drawn anew with the pictures made here.
  if (message == plat::MsgScaleChanged) {
    RescaleArt();
    return 0;
  }
  if (message == plat::MsgBringForward) {
    BringGameForward();
    return 0;
  }
  if (Menu.active == 1 && message != plat::MsgDestroy) {
    HandleMenuMessage(message, wParam, lParam);
    return plat::DefaultProcessing(window, message, wParam, lParam);
  }
  if (window == Windows.ball) return BallWindowMessage(window, message, wParam, lParam);
  if (window == Windows.net) return NetWindowMessage(window, message, wParam, lParam);
  return plat::DefaultProcessing(window, message, wParam, lParam);
}
