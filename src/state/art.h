// Drawing objects made once at start-up and released with the ball window.
#pragma once

#include "platform/draw.h"

// clang-format off
struct ArtRecord {
  // Composition of the ball
  plat::Dc* ballBackDC = nullptr;  plat::Bitmap* ballBackBitmap = nullptr;  // screen behind the ball
  plat::Dc* ballStripDC = nullptr; const plat::Bitmap* ballStrip = nullptr; // spin cells of the ball kind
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
  // The game's pictures, as the resources hold them for the whole run (not
  // owned; selected into the contexts above only to be read)
  const plat::Bitmap* net = nullptr; const plat::Bitmap* netMask = nullptr;
  const plat::Bitmap* net1 = nullptr; const plat::Bitmap* net1Mask = nullptr;
  const plat::Bitmap* button1 = nullptr; const plat::Bitmap* button2 = nullptr; const plat::Bitmap* arrow = nullptr;
  const plat::Bitmap* kindStrip[9] = {};  // strips of the ball kinds 1..8 (index = kind)
  bool menuPicturesDue = false;           // LoadArt left kind strips or the heading to make
  bool startUpArtDue = false;             // start-up left the pictures of play and LoadArt to idle time
  const plat::Bitmap* slider = nullptr; const plat::Bitmap* smallBall = nullptr;
  const plat::Bitmap* smallBallMask = nullptr;
  const plat::Bitmap* buttonRect = nullptr; const plat::Bitmap* buttonRect2 = nullptr;
  const plat::Bitmap* buttonOval = nullptr; const plat::Bitmap* highScoreHeading = nullptr;
  const plat::Bitmap* lights = nullptr; const plat::Bitmap* smallLight = nullptr;
  const plat::Bitmap* key = nullptr; const plat::Bitmap* message1 = nullptr;
  // The digits, with the ticker's band drawn into them (owned)
  plat::Bitmap* digits = nullptr;
  // The picture file BACK.BMP, or null
  plat::Bitmap* backPicture = nullptr;
  int backPictureWidth = 0, backPictureHeight = 0;
  // Fonts
  plat::Font* fontLarge = nullptr; plat::Font* fontMedium = nullptr;
  plat::Font* fontSmall = nullptr; plat::Font* fontMenu = nullptr;
};
// clang-format on
extern ArtRecord Art;
