// The message queue: what Windows sends is turned into the game's messages
// and queued with the posted ones, in arrival order; then the quit message;
// then paints of windows with a pending repaint region. The queue, posting,
// sending and dispatching are in platform/common.
#include "platform/win32/win32_desktop.h"
#include "resources/resources.h"

namespace win32 {

namespace {

void Queue(plat::Window* window, std::uint32_t id, WPARAM wParam, LPARAM lParam, bool activate = false) {
  if (!window || !window->alive) return;
  common::Post(TheDesktop().queue, plat::Message{window, id, std::uintptr_t(wParam), std::intptr_t(lParam)}, activate);
}

// The mouse stays with the window it was pressed on until every button is up.
void Capture(HWND hwnd, WPARAM buttons) {
  if (buttons & (MK_LBUTTON | MK_RBUTTON))
    SetCapture(hwnd);
  else if (GetCapture() == hwnd)
    ReleaseCapture();
}

}  // namespace

plat::Window* WindowOf(HWND hwnd) {
  for (plat::Window* window : TheDesktop().windows)
    if (window->hwnd == hwnd) return window;
  return nullptr;
}

LRESULT CALLBACK SystemWindowProc(HWND hwnd, UINT id, WPARAM wParam, LPARAM lParam) {
  plat::Window* window = WindowOf(hwnd);
  if (!window) return DefWindowProcW(hwnd, id, wParam, lParam);
  if (id == ComeForwardMessage()) {
    SetForegroundWindow(hwnd);
    Queue(window, plat::MsgBringForward, 0, 0);
    return 0;
  }
  switch (id) {
    case WM_MOUSEMOVE: Queue(window, plat::MsgMouseMove, wParam & 0x0F, ToGamePosition(lParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Capture(hwnd, wParam);
      Queue(window, plat::MsgLeftDown, wParam & 0x0F, ToGamePosition(lParam), true);
      return 0;
    case WM_LBUTTONUP:
      Capture(hwnd, wParam);
      Queue(window, plat::MsgLeftUp, wParam & 0x0F, ToGamePosition(lParam));
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      Capture(hwnd, wParam);
      Queue(window, plat::MsgRightDown, wParam & 0x0F, ToGamePosition(lParam));
      return 0;
    case WM_RBUTTONUP:
      Capture(hwnd, wParam);
      Queue(window, plat::MsgRightUp, wParam & 0x0F, ToGamePosition(lParam));
      return 0;
    case WM_KEYDOWN: Queue(window, plat::MsgKeyDown, wParam, 0); return 0;
    case WM_CHAR:
      // The game's text is Latin-1, which is the first 256 code points.
      if (wParam < 256) Queue(window, plat::MsgChar, wParam, 0);
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(TheDesktop().cursor ? TheDesktop().cursor
                                      : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
        return TRUE;
      }
      break;
    case WM_CLOSE:
      // Alt+F4, the task bar's Close: the game's close, whichever of its
      // windows was named, ahead of the input that waits.
      if (TheDesktop().ball) common::PostCloseRequest(TheDesktop().queue, TheDesktop().ball);
      return 0;
    case WM_ENDSESSION:
      // The session ends once this returns: the game closes now, keeping its options.
      if (wParam && TheDesktop().ball) plat::SendMsg(TheDesktop().ball, plat::MsgClose, 0, 0);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_DPICHANGED:
      // Moved to a monitor of another density, or the scaling was changed:
      // the game is drawn at the new scale from its next frame. Its windows
      // keep their place and size in game pixels, so the rectangle Windows
      // suggests is not taken.
      FollowDpi(LOWORD(wParam));
      return 0;
    case WM_PAINT: {
      // Layered windows are repainted by the system; a paint request still
      // tells the game that its pixels were lost.
      PAINTSTRUCT paint;
      BeginPaint(hwnd, &paint);
      EndPaint(hwnd, &paint);
      common::MarkPending(window);
      window->touched = true;
      return 0;
    }
    default: break;
  }
  return DefWindowProcW(hwnd, id, wParam, lParam);
}

void Pump() {
  PresentAll();
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      plat::PostQuit(int(msg.wParam));
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool HasWaitingMessage() {
  plat::Message message;
  return common::PeekNext(&message);
}

}  // namespace win32

namespace plat {

using win32::TheDesktop;

bool RegisterWindowClass(WindowProc proc, const char* iconName) {
  auto& desktop = TheDesktop();
  if (!proc) return false;
  desktop.instance = GetModuleHandleW(nullptr);
  if (const Bitmap* image = iconName ? res::FindIcon(iconName) : nullptr) {
    // The program's icon resource of that name holds every size: the task
    // bar and the window list get the ones drawn for their sizes. A build
    // without it uses the game's own picture for both.
    auto load = [&](int width, int height) {
      return static_cast<HICON>(LoadImageW(desktop.instance, win32::Widen(iconName).c_str(), IMAGE_ICON,
                                           GetSystemMetrics(width), GetSystemMetrics(height), 0));
    };
    desktop.icon = load(SM_CXICON, SM_CYICON);
    desktop.smallIcon = load(SM_CXSMICON, SM_CYSMICON);
    if (!desktop.icon || !desktop.smallIcon) {
      if (desktop.icon) DestroyIcon(desktop.icon);
      if (desktop.smallIcon) DestroyIcon(desktop.smallIcon);
      desktop.icon = win32::MakeIconFrom(*image, true, 0, 0);
      desktop.smallIcon = desktop.icon;
    }
  }
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = win32::SystemWindowProc;
  wc.hInstance = desktop.instance;
  wc.hIcon = desktop.icon;
  wc.hIconSm = desktop.smallIcon;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  wc.lpszClassName = win32::kClassName;
  if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  desktop.queue.proc = proc;
  return true;
}

bool PeekMsg(Message* message) {
  win32::Pump();
  return common::PeekNext(message);
}

bool TakeMsg(Message* message) { return common::TakeWaiting(message); }

}  // namespace plat
