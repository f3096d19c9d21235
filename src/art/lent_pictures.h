// The pictures Art borrows from the resources, each field with its resource
// name: start-up looks them up, a change of scale looks them up again.
#pragma once

#include <span>

#include "platform/draw.h"
#include "state/art.h"

struct LentPicture {
  const plat::Bitmap* ArtRecord::* field;
  const char* name;
};

// Every picture LoadArt lends (the net's two included); not the kind strips
// and the high-score heading, which are made when first needed.
std::span<const LentPicture> LentPictures();
// Sets the field to its picture at the drawing scale and returns it.
const plat::Bitmap* LendPicture(const plat::Bitmap* ArtRecord::* field);
