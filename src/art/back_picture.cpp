#include "art/back_picture.h"

#include "art/bmp_file.h"
#include "state/court.h"

plat::Bitmap* LoadBackPicture(const std::string& path) {
  plat::Bitmap* picture = ReadBmpFile(path);
  if (picture == nullptr) return nullptr;
  int width = Court.workRight, height = Court.workBottom;
  // The display only ever shows the picture stretched over the work area: a
  // larger one is stretched once, here, and only that copy is kept.
  if (width <= 0 || height <= 0 || (long long)picture->width * picture->height <= (long long)width * height)
    return picture;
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
