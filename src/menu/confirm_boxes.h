// Small boxes drawn over the options menu and the high-score view: the
// "Are You Sure" question, the hide-key prompt and the two refusals. The
// panel under a box takes its clicks.
#pragma once

// The Reset question with Yes and No, top-left corner at (x, y).
void DrawConfirmBox(int x, int y);
// The hide-key prompt over the options panel.
void DrawHideKeyPrompt();
// The refusals of the options menu: drawn straight into the window, left up
// for three seconds in which nothing else runs, then painted over.
void ShowPictureMissing(int x, int y);
void ShowShotZoneRefused(int x, int y);
