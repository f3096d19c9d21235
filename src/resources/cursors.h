// The two hand cursors and the program's icon.
#pragma once

#include "platform/draw.h"

namespace res {

struct CursorArt {
  plat::Bitmap* image;  // 32 x 32 game pixels at the drawing scale, see-through outside the hand
  int hotX, hotY;       // game pixels
};
CursorArt MakeOpenHandCursor();      // "DUNKADOO": black and white, hot spot (0, 0)
CursorArt MakePointingHandCursor();  // "HARROW": hot spot (12, 1) at the fingertip
plat::Bitmap* MakeBallIcon();        // "BALL": a basketball, see-through outside it, at scale 1

}  // namespace res
