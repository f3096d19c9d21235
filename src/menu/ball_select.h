// The ball selection: two arrows step through the nine ball kinds while a
// preview of the chosen ball turns; OK goes back to play with it.
#pragma once

#include <cstdint>

constexpr int kBallKinds = 9;

// The size and gravity a ball kind plays with in free play; every kind
// plays at 51 with standard gravity in a game.
struct BallKindPlay {
  int size;
  float gravityFactor;  // times the standard gravity
};
BallKindPlay BallKindInFreePlay(int kind);

// The next and the previous kind, wrapping between 8 and 0.
int NextBallKind(int kind);
int PreviousBallKind(int kind);

// Applies Settings.ballKind: its strip becomes the current strip, and the
// size and gravity it plays with go into the sliders and the live gravity.
void SelectBallKind();

// One turn step of the preview; called by the menu frame.
void SpinBallPreview();

// Paints the box over the options panel (the preview draws itself).
void DrawBallSelect();

// Paint and left button up of the ball selection; true when it took the message.
bool HandleBallSelectMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
