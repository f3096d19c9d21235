// The catalogue of pictures, cursors and the icon: each is drawn by our own
// code the first time its name is asked for, then kept for the whole run.
#include "resources/resources.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "resources/ball_render.h"
#include "resources/cursors.h"
#include "resources/pictures.h"

namespace res {
namespace {

using Maker = plat::Bitmap* (*)();

constexpr int kStripCell = 51;  // each ball strip's cell, in game pixels

template <BallKind kind>
plat::Bitmap* Strip() {
  return MakeBallStrip(kind, kStripCell);
}
template <const char* picture>
plat::Bitmap* MaskOf() {
  const plat::Bitmap* source = FindPicture(picture);
  return source ? MakeMask(*source) : nullptr;
}
plat::Bitmap* RoundButton() { return MakeRoundButton(false); }
plat::Bitmap* RoundButtonPressed() { return MakeRoundButton(true); }

constexpr char kNet[] = "NET";
constexpr char kNet1[] = "NET1";
constexpr char kTitle[] = "TITLE";
constexpr char kSmallBall[] = "SMBALL";

struct Entry {
  const char* name;
  Maker make;
  bool strip = false;  // a ball strip of that kind, which can also be made a few rows at a time
  BallKind kind{};
};

template <BallKind kind>
constexpr Entry StripEntry(const char* name) {
  return {name, Strip<kind>, true, kind};
}

const Entry kCatalogue[] = {
    StripEntry<BallKind::Basketball>("BALLS"),
    StripEntry<BallKind::Soccer>("SOCCER"),
    StripEntry<BallKind::Marble>("MARBLE"),
    StripEntry<BallKind::Beach>("BEACH"),
    StripEntry<BallKind::Baseball>("BASEBALL"),
    StripEntry<BallKind::Tennis>("TENNIS"),
    StripEntry<BallKind::Eye>("EYE"),
    StripEntry<BallKind::Earth>("EARTH"),
    StripEntry<BallKind::Happy>("HAPPY"),
    {"NET", MakeNetPicture},
    {"NETMASK", MaskOf<kNet>},
    {"NET1", MakeGoalNetFrames},
    {"NET1MASK", MaskOf<kNet1>},
    {"DIGITS", MakeDigits},
    {"TITLE", MakeTitle},
    {"TITLMASK", MaskOf<kTitle>},
    {"MESSAGE1", MakeHelpPanel},
    {"BUTTON1", RoundButton},
    {"BUTTON2", RoundButtonPressed},
    {"BUTTONRT", MakePanelButton},
    {"BUTTONR2", MakeHighScoreButton},
    {"BUTTONOV", MakeCategoryOvals},
    {"HS", MakeHighScoreHeading},
    {"LIGHTS", MakeLights},
    {"SLIDER", MakeSliderTrack},
    {"SMBALL", MakeSliderKnob},
    {"SMBALLM", MaskOf<kSmallBall>},
    {"SMLIGHT", MakeLamps},
    {"KEY", MakeKeyIcon},
    {"ARROW", MakeArrows},
};

// Made pictures by name and drawing scale: a scale set anew (a test, the
// simulated desktop) gets pictures of its own.
using Key = std::pair<std::string, int>;

std::map<Key, std::unique_ptr<plat::Bitmap>>& Pictures() {
  static std::map<Key, std::unique_ptr<plat::Bitmap>> pictures;
  return pictures;
}

const Entry* EntryNamed(const char* name) {
  for (const Entry& entry : kCatalogue)
    if (std::strcmp(entry.name, name) == 0) return &entry;
  return nullptr;
}

// A strip being made a few rows at a time: rows rows of cell cell are next.
struct StripInMaking {
  Key key;
  std::unique_ptr<plat::Bitmap> strip;
  int cell = 0, row = 0;
};
// Physical rows per step: a few milliseconds of ray casting for any kind.
constexpr int kStripRowsPerStep = 17;

}  // namespace

const plat::Bitmap* FindPicture(const char* name) {
  if (name == nullptr) return nullptr;
  auto& pictures = Pictures();
  const Key key{name, plat::DrawScale()};
  auto found = pictures.find(key);
  if (found != pictures.end()) return found->second.get();
  const Entry* entry = EntryNamed(name);
  if (!entry) return nullptr;
  return (pictures[key] = std::unique_ptr<plat::Bitmap>(entry->make())).get();
}

bool MakePictureStep(const char* name) {
  static StripInMaking making;
  if (name == nullptr) return true;
  const Key key{name, plat::DrawScale()};
  const Entry* entry = EntryNamed(name);
  if (!entry || Pictures().count(key)) return true;
  if (!entry->strip) {
    FindPicture(name);
    return true;
  }
  if (!making.strip || making.key != key)
    making = {key, std::unique_ptr<plat::Bitmap>(plat::MakeBitmap(13 * kStripCell, kStripCell))};
  DrawBallStripRows(making.strip.get(), entry->kind, making.cell, making.row, making.row + kStripRowsPerStep);
  making.row += kStripRowsPerStep;
  if (making.row >= making.strip->PixelHeight()) making.row = 0, ++making.cell;
  if (making.cell < 13) return false;
  Pictures()[key] = std::move(making.strip);
  return true;
}

std::vector<const char*> PictureNames() {
  std::vector<const char*> names;
  for (const Entry& entry : kCatalogue) names.push_back(entry.name);
  return names;
}

plat::Bitmap* LoadPicture(const char* name) {
  const plat::Bitmap* picture = FindPicture(name);
  return picture ? plat::CopyBitmap(*picture) : nullptr;
}

const Cursor* FindCursor(const char* name) {
  if (name == nullptr) return nullptr;
  static std::map<Key, std::unique_ptr<plat::Bitmap>> images;
  static std::map<Key, Cursor> cursors;
  const Key key{name, plat::DrawScale()};
  auto found = cursors.find(key);
  if (found != cursors.end()) return &found->second;
  CursorArt art{};
  if (std::strcmp(name, "DUNKADOO") == 0) {
    art = MakeOpenHandCursor();
  } else if (std::strcmp(name, "HARROW") == 0) {
    art = MakePointingHandCursor();
  } else {
    return nullptr;
  }
  images[key].reset(art.image);
  return &(cursors[key] = Cursor{art.image, art.hotX, art.hotY});
}

const plat::Bitmap* FindIcon(const char* name) {
  if (name == nullptr || std::strcmp(name, "BALL") != 0) return nullptr;
  static std::unique_ptr<plat::Bitmap> icon(MakeBallIcon());
  return icon.get();
}

}  // namespace res
