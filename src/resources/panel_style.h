// Shared looks of the menu pictures: the panels' cream ground and glossy,
// lit shapes.
#pragma once

#include "resources/canvas.h"

namespace res {

// The ground of every menu panel: pictures copied onto a panel use it
// outside their shapes so they sit on the panel seamlessly.
constexpr Rgb kPanelCream = Bytes(255, 255, 246);

// A lit, glossy sphere-like disc: base colour, a highlight at the upper left
// (lower and dimmer when pressed).
void PaintGlossyDisc(Canvas& canvas, float cx, float cy, float radius, Rgb base, bool pressed);
// The five red border lines of a panel, darkest outside.
void PaintPanelBorder(Canvas& canvas);

}  // namespace res
