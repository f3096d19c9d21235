/*
 * Turns a written field name into the address of a live global and prints what lies there. FIELD
 * and MakeEntry build the rows of kFields, with type and shape read off each declaration.
 * FindField cuts the name at its first bracket, looks that part up row by row, checks the indices
 * against the row's shape and works out the element's address. Names under HighScores go to
 * FindHighScoreField instead, because those values lie inside structs in an array. A FieldRef
 * holds an address, not a copy, so FormatField shows the value at the moment it is called.
 */
#include "field_names.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/high_scores.h"
#include "state/menu.h"
#include "state/persist.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/throw.h"

namespace {

// For an array, type is that of one element and address is that of element zero; FindField adds
// the offset.
struct FieldEntry {
  const char* name;
  FieldType type;
  void* address;
  int dim1;  // 0 for a scalar
  int dim2;  // 0 for a one-dimensional array
  // Bytes in the char array for a Text, 0 for the other types.
  int textSize;
};

// The printed form of each element type; a field of any other type does not
// compile.
template <typename T>
struct TypeOf;
template <>
struct TypeOf<int> {
  static constexpr FieldType value = FieldType::Int;
};
template <>
struct TypeOf<float> {
  static constexpr FieldType value = FieldType::Float;
};
// Printed unsigned, so a count past 2147483647 does not come out negative.
template <>
struct TypeOf<std::uint32_t> {
  static constexpr FieldType value = FieldType::Tick;
};
// Serves a lone char or a two-dimensional char array; MakeEntry makes a Text of a one-dimensional
// one before it looks here.
template <>
struct TypeOf<char> {
  static constexpr FieldType value = FieldType::Char;
};

// A field's entry, its type and shape taken from its declaration: a char
// array is a text, any other array is indexed.
template <typename T>
constexpr FieldEntry MakeEntry(const char* name, T& field) {
  using Element = std::remove_all_extents_t<T>;
  // The extent of a dimension the type lacks is 0: an int gives 0 and 0, an int[4] gives 4 and 0,
  // a float[2][3] gives 2 and 3. Only two are kept, so a field may have at most two dimensions. A
  // text gets 0 for both and so takes no index.
  if constexpr (std::is_same_v<Element, char> && std::rank_v<T> == 1)
    return {name, FieldType::Text, &field, 0, 0, int(sizeof(T))};
  else
    return {name, TypeOf<Element>::value, &field, int(std::extent_v<T, 0>), int(std::extent_v<T, 1>), 0};
}

// Makes the script's name from the same words as the C++ access, so renaming a field in the state
// headers also changes the name that scripts must use.
#define FIELD(rec, field) MakeEntry(#rec "." #field, rec.field)

// Borrows MakeEntry's choice of type for a field that has no row in kFields. The shape is dropped,
// so the field must be a scalar or a char array.
template <typename T>
FieldRef RefTo(T& field) {
  const FieldEntry entry = MakeEntry("", field);
  return {entry.type, entry.address, entry.textSize};
}

// clang-format off
const FieldEntry kFields[] = {
    FIELD(Display, fullScreen), FIELD(Display, hidden), FIELD(Display, netRepairPending),
    FIELD(Display, netRepairTick), FIELD(Display, netRepairDelay), FIELD(Display, netScreenX),
    FIELD(Display, netScreenY),

    FIELD(Court, workRight), FIELD(Court, workBottom), FIELD(Court, netWidth),
    FIELD(Court, netHeight), FIELD(Court, netBase), FIELD(Court, zoneX),
    FIELD(Court, zoneTopY), FIELD(Court, threePointX),
    FIELD(Court, rimPoint),
    FIELD(Court, zoneDefault), FIELD(Court, zoneSlider), FIELD(Court, zoneMax),
    FIELD(Court, zoneMin), FIELD(Court, netBaseDefault), FIELD(Court, netBaseSlider),
    FIELD(Court, netBaseMax), FIELD(Court, netBaseMin),

    FIELD(Physics, pixelsPerMetre), FIELD(Physics, gravity),
    FIELD(Physics, gravityDefault), FIELD(Physics, gravitySlider),
    FIELD(Physics, gravityMax), FIELD(Physics, gravityMin), FIELD(Physics, wind),
    FIELD(Physics, windDefault), FIELD(Physics, windSlider), FIELD(Physics, windMax),
    FIELD(Physics, windMin), FIELD(Physics, airDrag), FIELD(Physics, maxThrowSpeed),
    FIELD(Physics, maxThrowSpeedDefault), FIELD(Physics, maxThrowSpeedMax),
    FIELD(Physics, maxThrowSpeedMin), FIELD(Physics, sensitivity),
    FIELD(Physics, ballSizeDefault), FIELD(Physics, ballSizeSlider),
    FIELD(Physics, ballSizeMax), FIELD(Physics, ballSizeMin),
    FIELD(Physics, ballSizeWanted),

    FIELD(Ball, size), FIELD(Ball, radius), FIELD(Ball, windowX), FIELD(Ball, windowY),
    FIELD(Ball, prevWindowX), FIELD(Ball, prevWindowY), FIELD(Ball, x),
    FIELD(Ball, h), FIELD(Ball, vx), FIELD(Ball, vy), FIELD(Ball, vyNow),
    FIELD(Ball, vx0), FIELD(Ball, x0), FIELD(Ball, h0),
    FIELD(Ball, segmentTick), FIELD(Ball, arcTick), FIELD(Ball, segmentSeconds),
    FIELD(Ball, arcSeconds), FIELD(Ball, stepSeconds), FIELD(Ball, lastX),
    FIELD(Ball, lastH), FIELD(Ball, spinFrame), FIELD(Ball, lastSpinX),
    FIELD(Ball, lastSpinTick), FIELD(Ball, spinStep), FIELD(Ball, backspin),
    FIELD(Ball, touched), FIELD(Ball, bounceMute), FIELD(Ball, atRest),
    FIELD(Ball, restRepaintSkip), FIELD(Ball, nearNet), FIELD(Ball, startedInHoop),

    FIELD(Throw, dragging), FIELD(Throw, histX), FIELD(Throw, histY),
    FIELD(Throw, histTime), FIELD(Throw, grabOffset), FIELD(Throw, releaseX),
    FIELD(Throw, releaseH),

    FIELD(Session, gameType), FIELD(Session, clockSeconds), FIELD(Session, lastSecondTick),
    FIELD(Session, currentPlayer), FIELD(Session, targetPoints), FIELD(Session, inZone),
    FIELD(Session, shotPending), FIELD(Session, basketMade), FIELD(Session, missed),
    FIELD(Session, newHighScore), FIELD(Session, gameOverScreen),

    FIELD(Players, p1Name), FIELD(Players, p2Name), FIELD(Players, p1Score), FIELD(Players, p2Score),
    FIELD(Players, p1Colour), FIELD(Players, p2Colour), FIELD(Players, editName),
    FIELD(Players, editCursor), FIELD(Players, editColour), FIELD(Players, editCharWidth),

    FIELD(Settings, soundEffects), FIELD(Settings, promptForName), FIELD(Settings, showMessage),
    FIELD(Settings, backgroundPicture), FIELD(Settings, freezeBackground),
    FIELD(Settings, showShotZone), FIELD(Settings, hideKey),
    FIELD(Settings, mouseSensitivity), FIELD(Settings, mouseSensitivityDefault),
    FIELD(Settings, mouseSensitivityMax), FIELD(Settings, mouseSensitivityMin),
    FIELD(Settings, ballKind), FIELD(Settings, fileVersion),

    FIELD(Menu, active), FIELD(Menu, reopen), FIELD(Menu, titleShowing),
    FIELD(Menu, mainMenu), FIELD(Menu, games), FIELD(Menu, standardGames),
    FIELD(Menu, namePrompt), FIELD(Menu, internet), FIELD(Menu, customize),
    FIELD(Menu, help), FIELD(Menu, helpPlay), FIELD(Menu, helpShot),
    FIELD(Menu, helpInternet), FIELD(Menu, helpOptions), FIELD(Menu, helpDesktop),
    FIELD(Menu, helpShotZone), FIELD(Menu, helpAbout), FIELD(Menu, nameEntry),
    FIELD(Menu, options), FIELD(Menu, highScores), FIELD(Menu, instructions),
    FIELD(Menu, scoreLimit), FIELD(Menu, playerNames), FIELD(Menu, ballSelect),
    FIELD(Menu, resetConfirm), FIELD(Menu, hideKeyPrompt), FIELD(Menu, panelX),
    FIELD(Menu, panelY), FIELD(Menu, mouseX), FIELD(Menu, mouseY), FIELD(Menu, clickX),
    FIELD(Menu, clickY), FIELD(Menu, linkHover), FIELD(Menu, ignoreMouseMove),
    FIELD(Menu, ballSizeChanged), FIELD(Menu, animTick), FIELD(Menu, lightsTick),
    FIELD(Menu, lightsFrame), FIELD(Menu, previewFrame), FIELD(Menu, rollRows),
    FIELD(Menu, rollOffset), FIELD(Menu, rollScrolling), FIELD(Menu, highScoreCategory),

    FIELD(Persist, text), FIELD(Persist, number), FIELD(Persist, real),
};
// clang-format on

#undef FIELD

std::size_t ElementSize(FieldType type) {
  switch (type) {
    case FieldType::Float: return sizeof(float);
    case FieldType::Tick: return sizeof(std::uint32_t);
    case FieldType::Char: return 1;
    // Int lands here, and so does Text, whose size does not matter: a Text has no dimensions, so
    // its offset stays 0.
    default: return sizeof(int);
  }
}

// Reads "[n]" at text; advances past it.
bool ReadIndex(const char*& text, int* index) {
  if (*text != '[') return false;
  char* end = nullptr;
  long value = std::strtol(text + 1, &end, 10);
  // An end that has not moved means there were no digits, as in "[]". The upper limit also turns
  // away the huge value strtol gives on overflow, so the cast to int loses nothing. On failure
  // text stays where it was.
  if (end == text + 1 || *end != ']' || value < 0 || value > 1000000) return false;
  *index = int(value);
  // Past the bracket, so a second call can read the next index: after "[1][0]" it stands at "[0]".
  text = end + 1;
  return true;
}

// "HighScores.clock[3].score" and its kin: fields inside the tables' entries.
bool FindHighScoreField(const std::string& name, FieldRef* field) {
  struct Table {
    const char* name;
    HighScoreEntry* entries;
  };
  const Table tables[] = {{"HighScores.clock", HighScores.clock},
                          {"HighScores.to21", HighScores.to21},
                          {"HighScores.inRow", HighScores.inRow}};
  for (const Table& table : tables) {
    std::string prefix = std::string(table.name) + "[";
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // The prefix ends in the bracket, and ReadIndex wants to see it, so step back one character.
    const char* rest = name.c_str() + prefix.size() - 1;
    int index = 0;
    // A bad index ends the search at once, since the three prefixes differ and no other table
    // could match.
    if (!ReadIndex(rest, &index) || index >= kHighScoreEntries) return false;
    HighScoreEntry& entry = table.entries[index];
    std::string member = rest;
    if (member == ".name") {
      *field = RefTo(entry.name);
    } else if (member == ".score") {
      *field = RefTo(entry.score);
    } else {
      int channel = 0;
      const char* colour = rest + 7;
      // The index is read only after the seven characters of ".colour" have matched. ".colour[2]"
      // gives channel 2; ".colour", ".colour[3]" and ".colour[2]x" are all refused.
      if (member.compare(0, 7, ".colour") != 0 || !ReadIndex(colour, &channel) || channel >= 3 || *colour != '\0')
        return false;
      *field = RefTo(entry.colour[channel]);
    }
    return true;
  }
  return false;
}

}  // namespace

bool FindField(const std::string& name, FieldRef* field) {
  if (name.compare(0, 11, "HighScores.") == 0) return FindHighScoreField(name, field);
  // Without a bracket find gives npos and the whole name is kept; "Court.rimPoint[1][0]" becomes
  // "Court.rimPoint".
  std::string base = name.substr(0, name.find('['));
  for (const FieldEntry& entry : kFields) {
    if (base != entry.name) continue;
    const char* rest = name.c_str() + base.size();
    std::size_t offset = 0;
    if (entry.dim1 > 0) {
      int i = 0;
      // An array must be given with its index; the bare name fails here because ReadIndex finds no
      // bracket.
      if (!ReadIndex(rest, &i) || i >= entry.dim1) return false;
      int j = 0;
      if (entry.dim2 > 0) {
        if (!ReadIndex(rest, &j) || j >= entry.dim2) return false;
        // Rows lie one after another: [1][2] with a dim2 of 3 is element 1 * 3 + 2 = 5.
        offset = std::size_t(i * entry.dim2 + j);
      } else {
        offset = std::size_t(i);
      }
    }
    // Whatever is left over is an error, such as an index after a scalar or one index too many.
    if (*rest != '\0') return false;
    field->type = entry.type;
    // The step is in bytes, hence the char pointer and the element size: element 5 of a float
    // array lies 5 * 4 = 20 bytes on.
    field->address = static_cast<char*>(entry.address) + offset * ElementSize(entry.type);
    field->textSize = entry.textSize;
    return true;
  }
  return false;
}

std::string FormatField(const FieldRef& field) {
  char buffer[64];
  switch (field.type) {
    case FieldType::Int:
      std::snprintf(buffer, sizeof buffer, "%d", *static_cast<const int*>(field.address));
      return buffer;
    case FieldType::Float:
      // Nine significant digits are enough to tell any two floats apart, so a change in the last
      // bit shows in the output.
      std::snprintf(buffer, sizeof buffer, "%.9g", double(*static_cast<const float*>(field.address)));
      return buffer;
    case FieldType::Tick:
      std::snprintf(buffer, sizeof buffer, "%u", *static_cast<const unsigned*>(field.address));
      return buffer;
    case FieldType::Char:
    case FieldType::Text: {
      const char* text = static_cast<const char*>(field.address);
      // A text ends at its first zero byte, or at the array's end if it has none, so a completely
      // filled array is not read past its end.
      std::size_t length = field.type == FieldType::Char ? 1 : strnlen(text, std::size_t(field.textSize));
      std::string quoted(1, '"');
      quoted.append(text, length);
      quoted.push_back('"');
      return quoted;
    }
  }
  return "";
}
