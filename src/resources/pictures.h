// The makers of the game's pictures, one per picture or family. Each returns
// a new, fully opaque bitmap of the listed size; the catalogue owns it.
#pragma once

#include "platform/draw.h"

namespace res {

plat::Bitmap* MakeNetPicture();               // "NET", 162 x 372
plat::Bitmap* MakeGoalNetFrames();            // "NET1", 8 mesh frames of 95 x 79
plat::Bitmap* MakeDigits();                   // "DIGITS", 500 x 40
plat::Bitmap* MakeTitle();                    // "TITLE", 546 x 181
plat::Bitmap* MakeHelpPanel();                // "MESSAGE1", 300 x 100
plat::Bitmap* MakeRoundButton(bool pressed);  // "BUTTON1", "BUTTON2", 35 x 35
plat::Bitmap* MakePanelButton();              // "BUTTONRT", 170 x 30
plat::Bitmap* MakeHighScoreButton();          // "BUTTONR2", 170 x 30
plat::Bitmap* MakeCategoryOvals();            // "BUTTONOV", 200 x 70
plat::Bitmap* MakeHighScoreHeading();         // "HS", 330 x 87
plat::Bitmap* MakeLights();                   // "LIGHTS", 640 x 74
plat::Bitmap* MakeSliderTrack();              // "SLIDER", 120 x 22
plat::Bitmap* MakeSliderKnob();               // "SMBALL", 20 x 20
plat::Bitmap* MakeLamps();                    // "SMLIGHT", 27 x 13
plat::Bitmap* MakeKeyIcon();                  // "KEY", 20 x 18
plat::Bitmap* MakeArrows();                   // "ARROW", 100 x 27

// White wherever the picture is not black, black elsewhere.
plat::Bitmap* MakeMask(const plat::Bitmap& picture);

}  // namespace res
