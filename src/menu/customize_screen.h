// The customize screen: six sliders for gravity, wind, ball size, net
// height, shot zone and ball speed, with Default and OK.
#pragma once

#include <cstdint>

void DrawCustomize();
bool HandleCustomizeMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

// Sets a row's live settings from a value, as a drag on that row does.
void ApplySliderValue(int row, float value);
// Every setting of the screen back to its default.
void RestoreCustomDefaults();
