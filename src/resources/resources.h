// The game's own art and sound, made by our code and looked up by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/draw.h"

namespace res {

// A picture resource ("BALLS", "NET", ...) or null for an unknown name. The
// pictures are opaque everywhere; black stands for "nothing" under the
// mask-then-OR drawing. It is drawn at the drawing scale and lives for the
// whole run.
const plat::Bitmap* FindPicture(const char* name);
// A fresh copy of a picture that the caller frees, or null.
plat::Bitmap* LoadPicture(const char* name);
// Makes a little more of a picture FindPicture would make at once (a ball
// strip a few rows at a time, any other whole): true once it is made, and
// FindPicture then returns it without delay. For the game's idle time.
bool MakePictureStep(const char* name);
// The names of every picture FindPicture knows, in the catalogue's order.
std::vector<const char*> PictureNames();

struct Cursor {
  const plat::Bitmap* image;  // at the drawing scale; see-through where the cursor is transparent
  int hotX, hotY;             // game pixels
};
// "DUNKADOO", "HARROW", or null.
const Cursor* FindCursor(const char* name);
// "BALL": 32 x 32 at scale 1, see-through outside the ball; or null.
const plat::Bitmap* FindIcon(const char* name);

struct Sound {
  const std::uint8_t* bytes;  // a complete WAVE file
  std::size_t size;
};
// "BOUNCE", "RIM", ...; false for an unknown name.
bool FindSound(const char* name, Sound* sound);
// Whether FindSound knows the name, without making the sound.
bool HasSound(const char* name);

}  // namespace res
