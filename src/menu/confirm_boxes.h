// Small boxes drawn over the options menu and the high-score view: the
// "Are You Sure" question, the hide-key prompt and the two refusals. The
// panel under a box takes its clicks.
#pragma once

#include "platform/draw.h"

// The Reset question with Yes and No, top-left corner at (x, y).
void DrawConfirmBox(int x, int y);
// The hide-key prompt over the options panel.
void DrawHideKeyPrompt();
// The hide-key icon at (x, y) with the current hide key on its face.
void DrawHideKey(int x, int y, plat::Colour colour);
// The refusals of the options menu: drawn straight into the window, left up
// for three seconds in which nothing else runs, then painted over.
void ShowPictureMissing(int x, int y);
void ShowShotZoneRefused(int x, int y);
