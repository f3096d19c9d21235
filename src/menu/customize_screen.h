// The customize screen: six sliders for gravity, wind, ball size, net
// height, shot zone and ball speed, with Default and OK.
#pragma once

#include <cstdint>

void DrawCustomize();
bool HandleCustomizeMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

// The slider mapping. The knob's track x for a value between the two ends;
// and the value a drag at pointer x (22..118) gives, which never reaches
// either end.
int SliderKnob(float value, float left, float right);
float SliderValue(int pointerX, float left, float right);
// Sets a row's live settings from a value, as a drag on that row does.
void ApplySliderValue(int row, float value);
// Every setting of the screen back to its default.
void RestoreCustomDefaults();
