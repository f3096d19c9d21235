// Drawing objects made once at start-up and released with the ball window.
#pragma once

#include "platform/draw.h"

// clang-format off
struct ArtRecord {
  // Composition of the ball
  plat::Dc* ballBackDC = nullptr;  plat::Bitmap* ballBackBitmap = nullptr;  // screen behind the ball
  plat::Dc* ballStripDC = nullptr; plat::Bitmap* ballStrip = nullptr;       // spin cells of the ball kind
  plat::Bitmap* scaledBallStrip = nullptr;                                  // strip after a rebuild
  plat::Dc* ballSpriteDC = nullptr; plat::Bitmap* ballSprite = nullptr;     // left: cell, right: mask
  // Shot-zone markers
  plat::Dc* vBarDC = nullptr; plat::Dc* hBarDC = nullptr;
  plat::Bitmap* redVBar = nullptr; plat::Bitmap* blueVBar = nullptr; plat::Bitmap* redHBar = nullptr;
  int zoneLineWidth = 0;
  // Net and scoreboard
  plat::Dc* netDC = nullptr; plat::Dc* netMaskDC = nullptr; plat::Dc* net1DC = nullptr;
  plat::Dc* maskDC = nullptr; plat::Dc* digitsDC = nullptr;
  plat::Dc* workDC = nullptr;      plat::Bitmap* netPatch = nullptr;   // area saved under the rim
  plat::Dc* netPatch2DC = nullptr; plat::Bitmap* netPatch2 = nullptr;  // goal animation scratch
  int net1Sequence[11] = {};       // mesh cells of the goal animation
  // Menus
  plat::Dc* canvasDC = nullptr; plat::Bitmap* canvas = nullptr;  // 500 x 500 off-screen canvas
  // Loaded pictures (owned; selected into the contexts above when drawn)
  plat::Bitmap* net = nullptr; plat::Bitmap* netMask = nullptr;
  plat::Bitmap* net1 = nullptr; plat::Bitmap* net1Mask = nullptr; plat::Bitmap* digits = nullptr;
  plat::Bitmap* button1 = nullptr; plat::Bitmap* button2 = nullptr; plat::Bitmap* arrow = nullptr;
  plat::Bitmap* kindStrip[9] = {};  // strips of the ball kinds 1..8 (index = kind)
  bool menuPicturesDue = false;     // LoadArt left kind strips or the heading to make
  plat::Bitmap* slider = nullptr; plat::Bitmap* smallBall = nullptr; plat::Bitmap* smallBallMask = nullptr;
  plat::Bitmap* buttonRect = nullptr; plat::Bitmap* buttonRect2 = nullptr; plat::Bitmap* buttonOval = nullptr;
  plat::Bitmap* highScoreHeading = nullptr; plat::Bitmap* lights = nullptr; plat::Bitmap* smallLight = nullptr;
  plat::Bitmap* key = nullptr; plat::Bitmap* message1 = nullptr;
  // The picture file BACK.BMP, or null
  plat::Bitmap* backPicture = nullptr;
  int backPictureWidth = 0, backPictureHeight = 0;
  // The desktop as frozen when the full-screen display began, kept while the
  // picture option is on without a picture: what it shows in the picture's place
  plat::Bitmap* frozenDesktop = nullptr;
  // Fonts
  plat::Font* fontLarge = nullptr; plat::Font* fontMedium = nullptr;
  plat::Font* fontSmall = nullptr; plat::Font* fontMenu = nullptr;
};
// clang-format on
extern ArtRecord Art;
