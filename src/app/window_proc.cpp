// The window procedure shared by the ball and the net window.
#include "app/window_proc.h"

#include "physics/throw.h"
#include "state/display.h"
#include "state/menu.h"
#include "state/throw.h"
#include "state/windows.h"

void QuitGame() {
  Menu.active = 0;
  plat::PostMsg(Windows.ball, plat::MsgClose, 0, 0);
}

std::intptr_t GameWindowProc(plat::Window* window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  if (message == plat::MsgDestroy && window == Windows.ball) {
    plat::PostQuit(0);
    return 0;
  }
  if (Menu.active == 1) return plat::DefaultProcessing(window, message, wParam, lParam);
  switch (message) {
    case plat::MsgEraseBackground:
      return 1;
    case plat::MsgPaint:
      // Neither window paints itself in play: the repaint region stays
      // pending and the game frame repairs what needs it.
      return 0;
    case plat::MsgKeyDown:
      if (wParam == plat::KeyEscape || wParam == plat::KeyF12) QuitGame();
      return plat::DefaultProcessing(window, message, wParam, lParam);
    case plat::MsgLeftDown:
      if (window != Windows.ball) break;
      GrabBall();
      return 0;
    case plat::MsgLeftUp:
      if (window != Windows.ball) break;
      if (Display.fullScreen == 0) ReleaseBall();
      return 0;
    case plat::MsgMouseMove:
      if (window != Windows.ball) break;
      // A move that reports the left button up ends a drag, wherever the
      // button-up message went.
      if ((wParam & plat::kLeftButton) == 0 && Throw.dragging == 1) ReleaseBall();
      return 0;
    default:
      break;
  }
  return plat::DefaultProcessing(window, message, wParam, lParam);
}
