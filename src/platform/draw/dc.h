// The drawing context record, shared by the files of the drawing layer.
#pragma once

#include "platform/draw.h"

namespace plat {

struct Dc {
  Bitmap* bitmap = nullptr;
  Colour textColour{0, 0, 0};
  Font* font = nullptr;  // null: the system font
};

}  // namespace plat
