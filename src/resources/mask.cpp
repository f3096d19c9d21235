// Masks are made from their pictures, so they are exact complements of the
// pictures' black by construction.
#include "resources/pictures.h"

namespace res {

plat::Bitmap* MakeMask(const plat::Bitmap& picture) {
  plat::Bitmap* mask = plat::MakeBitmap(picture.width, picture.height, picture.scale);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    mask->pixels[i] = plat::RgbOf(picture.pixels[i]) != 0 ? plat::OpaquePixel({255, 255, 255}) : plat::kOpaque;
  return mask;
}

}  // namespace res
