// A small program that exercises the X11 backend the way the game does: a
// title panel in the middle of the work area, a click that throws a ball
// which flies and bounces over the desktop (each frame the window becomes
// the union of the old and the new square, and the background saved under
// the ball is put back), the hide key, a right-click panel, the clipboard,
// a link, a sound, and Escape, which writes a file and exits 0.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/draw.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"

namespace x11 {
bool OpenConnection(const char* displayName);  // the backend's own start and end
void CloseConnection();
}

namespace {

using namespace plat;

constexpr int kBall = 51;
int workRight = 0, workBottom = 0;
Window* ball = nullptr;
Window* net = nullptr;
enum class Mode { Title, Flying, Panel, Hidden } mode = Mode::Title;
float x = 0, y = 0, vx = 0, vy = 0;
int windowX = 0, windowY = 0, prevX = 0, prevY = 0;
Bitmap* back = nullptr;   // the screen under the ball
Bitmap* frame = nullptr;  // composition of the union
Bitmap* sprite = nullptr; // the ball, black around it
Bitmap* mask = nullptr;   // white where the ball is
bool endless = false;     // B: bounces lose no speed (for measuring)

void DrawPanel(int width, int height, const char* text) {
  MovePopup(ball, (workRight - width) / 2, (workBottom - height) / 2, width, height);
  Dc* dc = GetWindowDc(ball);
  FillBox(dc, 0, 0, width, height, {30, 30, 30});
  OutlineBox(dc, 0, 0, width, height, {250, 200, 40});
  SetTextColour(dc, {250, 200, 40});
  DrawTextAt(dc, 20, height / 2 - 8, text);
  ReleaseWindowDc(ball, dc);
  ShowPopup(ball, true);
  FocusPopup(ball);
}

void Serve() {
  mode = Mode::Flying;
  MovePopup(ball, 0, 0, 0, 0);
  SleepMs(200);
  windowX = prevX = workRight / 2;
  windowY = prevY = workBottom / 2;
  x = float(windowX);
  y = float(windowY);
  vx = -400;
  vy = -500;
  MovePopup(ball, windowX, windowY, kBall, kBall);
  Dc* dc = GetWindowDc(ball);
  Dc* memory = MakeMemoryDc();
  SelectBitmap(memory, back);
  Blit(memory, 0, 0, kBall, kBall, dc, 0, 0, Rop::Copy);
  FreeDc(memory);
  ReleaseWindowDc(ball, dc);
  FocusPopup(ball);
}

void Frame() {
  std::uint32_t start = TickCount();
  if (vx == 0 && vy == 0 && windowY == workBottom - kBall) {
    WaitUntilTick(start + 15);  // at rest: nothing to draw
    return;
  }
  constexpr float dt = 0.015f;
  vy += 900 * dt;
  x += vx * dt;
  y += vy * dt;
  if (x < 0) { x = 0; vx = -vx; }
  if (x > float(workRight - kBall)) { x = float(workRight - kBall); vx = -vx; }
  if (y > float(workBottom - kBall)) {
    y = float(workBottom - kBall);
    vy = endless ? -vy : -vy * 0.7f;
    vx *= endless ? 1.0f : 0.7f;
    if (vy > -60) vy = vx = 0;  // at rest on the floor
    else PlayNamedSound("BOUNCE");
  }
  if (y < 0) { y = 0; vy = -vy; }
  prevX = windowX;
  prevY = windowY;
  windowX = int(x);
  windowY = int(y);
  int dx = std::abs(windowX - prevX), dy = std::abs(windowY - prevY);
  int left = std::min(windowX, prevX), top = std::min(windowY, prevY);
  int w = dx + kBall, h = dy + kBall;
  MovePopup(ball, left, top, w, h);
  Dc* dc = GetWindowDc(ball);
  Dc* f = MakeMemoryDc();
  SelectBitmap(f, frame);
  Dc* m = MakeMemoryDc();
  Blit(f, 0, 0, w, h, dc, 0, 0, Rop::Copy);
  SelectBitmap(m, back);
  Blit(f, prevX - left, prevY - top, kBall, kBall, m, 0, 0, Rop::Copy);
  Blit(m, 0, 0, kBall, kBall, f, windowX - left, windowY - top, Rop::Copy);
  SelectBitmap(m, mask);
  Blit(f, windowX - left, windowY - top, kBall, kBall, m, 0, 0, Rop::AndNot);
  SelectBitmap(m, sprite);
  Blit(f, windowX - left, windowY - top, kBall, kBall, m, 0, 0, Rop::Or);
  Blit(dc, 0, 0, w, h, f, 0, 0, Rop::Copy);
  FreeDc(m);
  FreeDc(f);
  ReleaseWindowDc(ball, dc);
  WaitUntilTick(start + 15);
}

void Quit() {
  std::string folder = DataFolder();
  if (!folder.empty())
    if (std::FILE* file = std::fopen((folder + "/demo-options.dat").c_str(), "wb")) {
      std::fputs("demo\n", file);
      std::fclose(file);
    }
  PostMsg(ball, MsgClose, 0, 0);
}

std::intptr_t Proc(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (id) {
    case MsgSetCursor: SetPointerShape("DUNKADOO"); return 0;
    case MsgLeftDown:
      if (mode == Mode::Title || mode == Mode::Panel) Serve();
      return 0;
    case MsgRightDown:
      if (mode == Mode::Flying) {
        mode = Mode::Panel;
        DrawPanel(300, 120, "PANEL");
      }
      return 0;
    case MsgKeyDown:
      if (wParam == KeyEscape) Quit();
      if (wParam == 'T') SetClipboardText("Dunkadoo transfer caf\xE9");
      if (wParam == 'L') OpenLink("https://dunkadoo.example/demo");
      if (wParam == 'S') PlayNamedSound("BOUNCE");
      if (wParam == 'B') endless = !endless;
      break;
    case MsgChar:
      if (wParam == 'h' || wParam == 'H') {
        if (mode == Mode::Hidden) {
          Serve();
        } else if (mode == Mode::Flying) {
          mode = Mode::Hidden;
          MovePopup(ball, 0, 0, 1, 1);
        }
      }
      return 0;
    case MsgDestroy:
      if (window == ball) PostQuit(0);
      return 0;
    default: break;
  }
  (void)lParam;
  return DefaultProcessing(window, id, wParam, lParam);
}

void MakeBall() {
  back = MakeBitmap(kBall, kBall);
  frame = MakeBitmap(500, 500);
  sprite = MakeBitmap(kBall, kBall);
  mask = MakeBitmap(kBall, kBall);
  for (int j = 0; j < kBall; ++j)
    for (int i = 0; i < kBall; ++i) {
      int dx = i - 25, dy = j - 25;
      bool inside = dx * dx + dy * dy <= 25 * 25;
      sprite->at(i, j) = OpaquePixel(inside ? Colour{230, 110, 30} : Colour{});
      mask->at(i, j) = OpaquePixel(inside ? Colour{255, 255, 255} : Colour{});
    }
}

}  // namespace

int main() {
  if (!x11::OpenConnection(nullptr)) {
    std::fputs("backend-demo: no X display\n", stderr);
    return 1;
  }
  GetWorkArea(&workRight, &workBottom);
  RegisterWindowClass(Proc, "BALL");
  ball = CreatePopup("Dunkadoo", 50, 400, 100, 100, true);
  net = CreatePopup("Dunkadoo Net", 0, 0, 100, 100, false);
  MakeBall();
  DrawPanel(546, 181, "DUNKADOO  -  click to play");
  for (;;) {
    Message message;
    bool handled = false;
    if (PeekMsg(&message)) {
      if (!TakeMsg(&message)) break;
      DispatchMsg(message);
      handled = true;
    }
    if (mode == Mode::Flying)
      Frame();
    else if (!handled)
      WaitForMessage(10);
  }
  FreeBitmap(back);
  FreeBitmap(frame);
  FreeBitmap(sprite);
  FreeBitmap(mask);
  x11::CloseConnection();
  return 0;
}
