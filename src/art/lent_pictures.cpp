/*
 * Ties picture fields of Art to resource names in one table, which callers walk whole or search by
 * member pointer to refill one field.
 */
#include "art/lent_pictures.h"

#include "resources/resources.h"

namespace {

// LoadArt fills these fields by looping over this table, so a field without a row stays unset
// there.
constexpr LentPicture kLent[] = {
    {&ArtRecord::net, "NET"},
    {&ArtRecord::netMask, "NETMASK"},
    {&ArtRecord::net1, "NET1"},
    {&ArtRecord::net1Mask, "NET1MASK"},
    {&ArtRecord::button1, "BUTTON1"},
    {&ArtRecord::button2, "BUTTON2"},
    {&ArtRecord::arrow, "ARROW"},
    {&ArtRecord::slider, "SLIDER"},
    {&ArtRecord::smallBall, "SMBALL"},
    {&ArtRecord::smallBallMask, "SMBALLM"},
    {&ArtRecord::buttonRect, "BUTTONRT"},
    {&ArtRecord::buttonRect2, "BUTTONR2"},
    {&ArtRecord::buttonOval, "BUTTONOV"},
    {&ArtRecord::lights, "LIGHTS"},
    {&ArtRecord::smallLight, "SMLIGHT"},
    {&ArtRecord::key, "KEY"},
    {&ArtRecord::message1, "MESSAGE1"},
};

}  // namespace

std::span<const LentPicture> LentPictures() { return kLent; }

const plat::Bitmap* LendPicture(const plat::Bitmap* ArtRecord::* field) {
  // The match is on which field is named, not on what it holds; the old pointer is overwritten
  // without being freed.
  for (const LentPicture& lent : kLent)
    if (lent.field == field) return Art.*field = res::FindPicture(lent.name);
  // A field without a row leaves Art unchanged.
  return nullptr;
}
