// The options menu: five switches with their lamps, the hide key, the mouse
// sensitivity slider, SELECT BALL and OK. Changes act at once on the
// settings in memory; the options file is written when the player quits.
#pragma once

#include <cstdint>

// The switch rows, top to bottom.
enum class OptionSwitch { Sound, PromptForName, BackgroundPicture, FreezeBackground, ShowShotZone };

// Why a switch stayed off.
enum class OptionRefusal { None, PictureMissing, ShotZoneNeedsBackground };

// Flips one switch by the rules that keep SHOW SHOT ZONE on only over a
// background, and BACKGROUND PICTURE on only with a picture loaded.
OptionRefusal FlipOption(OptionSwitch option);

// A typed character becomes the hide key when its code is 32..176; the
// prompt then closes. False for any other code.
bool AcceptHideKey(std::uintptr_t code);

// The sensitivity a slider drag at client x gives (21 < x < 119), and the
// knob position the panel shows for a sensitivity.
float SensitivityAtSliderX(int x);
int SensitivityKnobX(float sensitivity);

// Paints the panel; the first paint after opening places it.
void DrawOptionsMenu();

// Paint, character, drag and left button up of the options menu; true
// when the menu took the message.
bool HandleOptionsMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
