// "MESSAGE1": the help panel shown over the full-screen background, with
// its three hints, in the look of the menu panels.
#include "resources/ball_render.h"
#include "resources/lettering.h"
#include "resources/panel_style.h"
#include "resources/pictures.h"

namespace res {

plat::Bitmap* MakeHelpPanel() {
  Canvas c = MakeCanvas(300, 100);
  Flood(c, kPanelCream);
  PaintPanelBorder(c);
  const char* lines[3][2] = {
      {"Right click the ball or the net", "to open the menus."},
      {"Turn the background picture off", "(OPTIONS) to play on your desktop."},
      {"Press M to hide this message.", ""},
  };
  const int top[3] = {10, 40, 70};
  for (int i = 0; i < 3; ++i) {
    PaintBall(c, 20, top[i] + 8.5f, 6.5f, BallKind::Basketball, 0.6f * i);
    for (int j = 0; j < 2; ++j) {
      if (!*lines[i][j]) continue;
      Lettering text = Letter("Liberation Sans", 13, 700, lines[i][j], 0);
      PaintLettering(c, text, 34, top[i] + 14 * j, [](float, float) { return Bytes(60, 20, 20); });
    }
  }
  return ToBitmap(c, Edges::Solid);
}

}  // namespace res
