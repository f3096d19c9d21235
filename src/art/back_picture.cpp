#include "art/back_picture.h"

#include "art/bmp_file.h"
#include "state/court.h"

namespace {

// The picture stretched onto a new width x height bitmap at the drawing scale.
plat::Bitmap* Stretched(plat::Bitmap* picture, int width, int height) {
  plat::Bitmap* fitted = plat::MakeBitmap(width, height);
  plat::Dc* from = plat::MakeMemoryDc();
  plat::Dc* to = plat::MakeMemoryDc();
  plat::SelectBitmap(from, picture);
  plat::SelectBitmap(to, fitted);
  plat::StretchBlit(to, 0, 0, width, height, from, 0, 0, picture->width, picture->height);
  plat::FreeDc(from);
  plat::FreeDc(to);
  plat::FreeBitmap(picture);
  return fitted;
}

}  // namespace

plat::Bitmap* LoadBackPicture(const std::string& path) {
  plat::Bitmap* picture = ReadBmpFile(path);
  if (picture == nullptr) return nullptr;
  int width = Court.workRight, height = Court.workBottom;
  // The display only ever shows the picture stretched over the work area: a
  // larger one is stretched once, here, and only that copy is kept, at the
  // screen's own resolution. A smaller one keeps its size in game pixels,
  // each of its pixels made scale x scale.
  if (width <= 0 || height <= 0 || (long long)picture->width * picture->height <= (long long)width * height)
    return picture->scale == plat::DrawScale() ? picture : Stretched(picture, picture->width, picture->height);
  return Stretched(picture, width, height);
}
