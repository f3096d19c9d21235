/*
 * Turns a textual name such as "Ball.x" or "Court.rimPoint[2][1]" into the type and address of a
 * live state variable, and turns such a variable's value into text. A static table holds one entry
 * for each plain field or array, and FindField matches the part before the first bracket against
 * it and works out the element from the indexes. High-score entries are structures inside arrays,
 * so they are parsed by a separate function. The FieldRef handed back points straight into the
 * global records, so FormatField shows the value at the time it is called.
 */
#include "state/field_names.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// One named field. The address is that of the first element, and the dimensions serve both to
// check indexes and to find the element, so they must agree with the declaration in the record.
struct FieldEntry {
  const char* name;
  FieldType type;
  void* address;
  int dim1;  // 0 for a scalar
  int dim2;  // 0 for a one-dimensional array
  // Size of the character array in bytes, its terminator included; 0 for everything but Text.
  int textSize;
};

// The name is spelled from the same tokens as the address, so the two cannot disagree:
// SCALAR(Ball, size, Int) gives "Ball.size" and &Ball.size. The kind is not checked against the
// field's real type, because the address is stored as void*; a wrong kind would make FormatField
// misread the memory.
#define SCALAR(rec, field, kind) {#rec "." #field, FieldType::kind, &rec.field, 0, 0, 0}
// n is written by hand and must not exceed the array's real length, since FindField checks indexes
// against nothing else.
#define ARRAY(rec, field, kind, n) {#rec "." #field, FieldType::kind, &rec.field, n, 0, 0}
// Text counts as a scalar here: it is found whole, and an index after its name is refused.
#define TEXT(rec, field) {#rec "." #field, FieldType::Text, &rec.field, 0, 0, int(sizeof(rec.field))}

// The order matters only to FieldNames, which returns the names in it. A field added to one of the
// records can be found by name only once it has an entry here.
const FieldEntry kFields[] = {
    SCALAR(Display, fullScreen, Int), SCALAR(Display, hidden, Int), SCALAR(Display, netRepairPending, Int),
    SCALAR(Display, netRepairTick, Tick), SCALAR(Display, netRepairDelay, Int), SCALAR(Display, netScreenX, Int),
    SCALAR(Display, netScreenY, Int),

    SCALAR(Court, workRight, Int), SCALAR(Court, workBottom, Int), SCALAR(Court, netWidth, Int),
    SCALAR(Court, netHeight, Int), SCALAR(Court, netBase, Int), SCALAR(Court, zoneX, Int),
    SCALAR(Court, zoneTopY, Int), SCALAR(Court, threePointX, Int),
    {"Court.rimPoint", FieldType::Int, &Court.rimPoint, 4, 2, 0},
    SCALAR(Court, zoneDefault, Float), SCALAR(Court, zoneSlider, Float), SCALAR(Court, zoneMax, Float),
    SCALAR(Court, zoneMin, Float), SCALAR(Court, netBaseDefault, Float), SCALAR(Court, netBaseSlider, Float),
    SCALAR(Court, netBaseMax, Float), SCALAR(Court, netBaseMin, Float),

    SCALAR(Physics, pixelsPerMetre, Float), SCALAR(Physics, gravity, Float),
    SCALAR(Physics, gravityDefault, Float), SCALAR(Physics, gravitySlider, Float),
    SCALAR(Physics, gravityMax, Float), SCALAR(Physics, gravityMin, Float), SCALAR(Physics, wind, Float),
    SCALAR(Physics, windDefault, Float), SCALAR(Physics, windSlider, Float), SCALAR(Physics, windMax, Float),
    SCALAR(Physics, windMin, Float), SCALAR(Physics, airDrag, Float), SCALAR(Physics, maxThrowSpeed, Float),
    SCALAR(Physics, maxThrowSpeedDefault, Float), SCALAR(Physics, maxThrowSpeedMax, Float),
    SCALAR(Physics, maxThrowSpeedMin, Float), SCALAR(Physics, sensitivity, Float),
    SCALAR(Physics, ballSizeDefault, Float), SCALAR(Physics, ballSizeSlider, Float),
    SCALAR(Physics, ballSizeMax, Float), SCALAR(Physics, ballSizeMin, Float),
    SCALAR(Physics, ballSizeWanted, Int),

    SCALAR(Ball, size, Int), SCALAR(Ball, radius, Int), SCALAR(Ball, windowX, Int), SCALAR(Ball, windowY, Int),
    SCALAR(Ball, prevWindowX, Int), SCALAR(Ball, prevWindowY, Int), SCALAR(Ball, x, Float),
    SCALAR(Ball, h, Float), SCALAR(Ball, vx, Float), SCALAR(Ball, vy, Float), SCALAR(Ball, vyNow, Float),
    SCALAR(Ball, vx0, Float), SCALAR(Ball, x0, Float), SCALAR(Ball, h0, Float),
    SCALAR(Ball, segmentTick, Tick), SCALAR(Ball, arcTick, Tick), SCALAR(Ball, segmentSeconds, Float),
    SCALAR(Ball, arcSeconds, Float), SCALAR(Ball, stepSeconds, Float), SCALAR(Ball, lastX, Int),
    SCALAR(Ball, lastH, Int), SCALAR(Ball, spinFrame, Int), SCALAR(Ball, lastSpinX, Float),
    SCALAR(Ball, lastSpinTick, Tick), SCALAR(Ball, spinStep, Float), SCALAR(Ball, backspin, Int),
    SCALAR(Ball, touched, Int), SCALAR(Ball, bounceMute, Int), SCALAR(Ball, atRest, Int),
    SCALAR(Ball, restRepaintSkip, Int), SCALAR(Ball, nearNet, Int), SCALAR(Ball, startedInHoop, Int),
    SCALAR(Ball, frameOffsetX, Int), SCALAR(Ball, frameOffsetY, Int), SCALAR(Ball, frameWidth, Int),
    SCALAR(Ball, frameHeight, Int),

    SCALAR(Throw, dragging, Int), ARRAY(Throw, histX, Int, 5), ARRAY(Throw, histY, Int, 5),
    ARRAY(Throw, histTime, Tick, 5), SCALAR(Throw, grabOffset, Int), SCALAR(Throw, releaseX, Int),
    SCALAR(Throw, releaseH, Int),

    SCALAR(Session, gameType, Int), SCALAR(Session, clockSeconds, Int), SCALAR(Session, lastSecondTick, Tick),
    SCALAR(Session, currentPlayer, Int), SCALAR(Session, targetPoints, Int), SCALAR(Session, inZone, Int),
    SCALAR(Session, shotPending, Int), SCALAR(Session, basketMade, Int), SCALAR(Session, missed, Int),
    SCALAR(Session, newHighScore, Int), SCALAR(Session, gameOverScreen, Int),

    TEXT(Players, p1Name), TEXT(Players, p2Name), SCALAR(Players, p1Score, Int), SCALAR(Players, p2Score, Int),
    ARRAY(Players, p1Colour, Int, 3), ARRAY(Players, p2Colour, Int, 3), TEXT(Players, editName),
    SCALAR(Players, editCursor, Int), ARRAY(Players, editColour, Int, 3), SCALAR(Players, editCharWidth, Int),

    SCALAR(Settings, soundEffects, Int), SCALAR(Settings, promptForName, Int), SCALAR(Settings, showMessage, Int),
    SCALAR(Settings, backgroundPicture, Int), SCALAR(Settings, freezeBackground, Int),
    SCALAR(Settings, showShotZone, Int), {"Settings.hideKey", FieldType::Char, &Settings.hideKey, 0, 0, 0},
    SCALAR(Settings, mouseSensitivity, Float), SCALAR(Settings, mouseSensitivityDefault, Float),
    SCALAR(Settings, mouseSensitivityMax, Float), SCALAR(Settings, mouseSensitivityMin, Float),
    SCALAR(Settings, ballKind, Int), SCALAR(Settings, fileVersion, Float),

    SCALAR(Menu, active, Int), SCALAR(Menu, reopen, Int), SCALAR(Menu, titleShowing, Int),
    SCALAR(Menu, mainMenu, Int), SCALAR(Menu, games, Int), SCALAR(Menu, standardGames, Int),
    SCALAR(Menu, namePrompt, Int), SCALAR(Menu, internet, Int), SCALAR(Menu, customize, Int),
    SCALAR(Menu, help, Int), SCALAR(Menu, helpPlay, Int), SCALAR(Menu, helpShot, Int),
    SCALAR(Menu, helpInternet, Int), SCALAR(Menu, helpOptions, Int), SCALAR(Menu, helpDesktop, Int),
    SCALAR(Menu, helpShotZone, Int), SCALAR(Menu, helpAbout, Int), SCALAR(Menu, nameEntry, Int),
    SCALAR(Menu, options, Int), SCALAR(Menu, highScores, Int), SCALAR(Menu, instructions, Int),
    SCALAR(Menu, scoreLimit, Int), SCALAR(Menu, playerNames, Int), SCALAR(Menu, ballSelect, Int),
    SCALAR(Menu, resetConfirm, Int), SCALAR(Menu, hideKeyPrompt, Int), SCALAR(Menu, panelX, Int),
    SCALAR(Menu, panelY, Int), SCALAR(Menu, mouseX, Int), SCALAR(Menu, mouseY, Int), SCALAR(Menu, clickX, Int),
    SCALAR(Menu, clickY, Int), SCALAR(Menu, linkHover, Int), SCALAR(Menu, ignoreMouseMove, Int),
    SCALAR(Menu, ballSizeChanged, Int), SCALAR(Menu, animTick, Tick), SCALAR(Menu, lightsTick, Tick),
    SCALAR(Menu, lightsFrame, Int), SCALAR(Menu, previewFrame, Int), SCALAR(Menu, rollRows, Int),
    SCALAR(Menu, rollOffset, Int), SCALAR(Menu, rollScrolling, Int), SCALAR(Menu, highScoreCategory, Int),

    TEXT(Persist, text), SCALAR(Persist, number, Int), SCALAR(Persist, real, Float),
};

#undef SCALAR
#undef ARRAY
#undef TEXT

// The step in bytes between neighbouring elements, used to turn an element number into an address.
// Text falls under the default, which does no harm because its element number stays 0.
std::size_t ElementSize(FieldType type) {
  switch (type) {
    case FieldType::Float: return sizeof(float);
    case FieldType::Tick: return sizeof(unsigned);
    case FieldType::Char: return 1;
    default: return sizeof(int);
  }
}

// Reads "[n]" at text; advances past it.
bool ReadIndex(const char*& text, int* index) {
  // A failure at any point leaves both text and index as they were.
  if (*text != '[') return false;
  char* end = nullptr;
  long value = std::strtol(text + 1, &end, 10);
  // Refuses "[]", a missing closing bracket and negative numbers. The upper limit keeps the value
  // well within int, and also catches numbers too long for strtol, which come back as the largest
  // long.
  if (end == text + 1 || *end != ']' || value < 0 || value > 1000000) return false;
  *index = int(value);
  // Lands just after the bracket, so a second call can read the next index of "[2][1]".
  text = end + 1;
  return true;
}

// "HighScores.clock[3].score" and its kin: fields inside the tables' entries.
bool FindHighScoreField(const std::string& name, FieldRef* field) {
  // Pairs the name of each table with its first entry, so that one loop serves all three.
  struct Table {
    const char* name;
    HighScoreEntry* entries;
  };
  const Table tables[] = {{"HighScores.clock", HighScores.clock},
                          {"HighScores.to21", HighScores.to21},
                          {"HighScores.inRow", HighScores.inRow}};
  for (const Table& table : tables) {
    // The bracket belongs to the prefix, so a table name matches only when an index follows it
    // directly.
    std::string prefix = std::string(table.name) + "[";
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // Steps back onto the bracket, where ReadIndex has to start: in "HighScores.clock[3].score"
    // the prefix is 17 characters long and rest begins at character 16.
    const char* rest = name.c_str() + prefix.size() - 1;
    int index = 0;
    // The table's name has matched, so no other table could fit and a bad index ends the search.
    if (!ReadIndex(rest, &index) || index >= kHighScoreEntries) return false;
    HighScoreEntry& entry = table.entries[index];
    // What is left after the index, such as ".score" or ".colour[1]".
    std::string member = rest;
    if (member == ".name") {
      *field = {FieldType::Text, entry.name, int(sizeof entry.name)};
    } else if (member == ".score") {
      *field = {FieldType::Int, &entry.score, 0};
    } else {
      int channel = 0;
      // Skips the seven characters of ".colour" to reach its index.
      const char* colour = rest + 7;
      // The comparison has to come first: only when it succeeds is rest known to be long enough
      // for ReadIndex to look at colour. The last test refuses anything after the closing bracket.
      if (member.compare(0, 7, ".colour") != 0 || !ReadIndex(colour, &channel) || channel >= 3 || *colour != '\0')
        return false;
      *field = {FieldType::Int, &entry.colour[channel], 0};
    }
    return true;
  }
  return false;
}

}  // namespace

// Returns false for an unknown name, a missing or outsized index or trailing text, and then leaves
// *field unchanged. For "Court.rimPoint[2][1]" the base is "Court.rimPoint" and the element number
// 2 * 2 + 1 = 5, which is 20 bytes into the array with four-byte ints.
bool FindField(const std::string& name, FieldRef* field) {
  // These names must branch off before the table search, as kFields has no entries for them.
  if (name.compare(0, 11, "HighScores.") == 0) return FindHighScoreField(name, field);
  // Without a bracket find returns npos, and substr then takes the whole name.
  std::string base = name.substr(0, name.find('['));
  for (const FieldEntry& entry : kFields) {
    if (base != entry.name) continue;
    const char* rest = name.c_str() + base.size();
    std::size_t offset = 0;
    // An array must be given all its indexes; its bare name fails in ReadIndex.
    if (entry.dim1 > 0) {
      int i = 0;
      if (!ReadIndex(rest, &i) || i >= entry.dim1) return false;
      int j = 0;
      if (entry.dim2 > 0) {
        if (!ReadIndex(rest, &j) || j >= entry.dim2) return false;
        // Row by row, as C++ lays out a two-dimensional array.
        offset = std::size_t(i * entry.dim2 + j);
      } else {
        offset = std::size_t(i);
      }
    }
    // Catches an index on a scalar, as in "Ball.size[0]", as well as one index too many on an
    // array.
    if (*rest != '\0') return false;
    field->type = entry.type;
    // The arithmetic is done on char* because the offset is in bytes.
    field->address = static_cast<char*>(entry.address) + offset * ElementSize(entry.type);
    field->textSize = entry.textSize;
    return true;
  }
  return false;
}

// Reads through the address with the type the reference claims, so the two must belong together,
// as they do when FindField has filled them in.
std::string FormatField(const FieldRef& field) {
  char buffer[64];
  switch (field.type) {
    case FieldType::Int:
      std::snprintf(buffer, sizeof buffer, "%d", *static_cast<const int*>(field.address));
      return buffer;
    case FieldType::Float:
      // Nine significant digits are enough to get exactly the same float back when the text is
      // read again.
      std::snprintf(buffer, sizeof buffer, "%.9g", double(*static_cast<const float*>(field.address)));
      return buffer;
    case FieldType::Tick:
      std::snprintf(buffer, sizeof buffer, "%u", *static_cast<const unsigned*>(field.address));
      return buffer;
    case FieldType::Char:
    case FieldType::Text: {
      const char* text = static_cast<const char*>(field.address);
      // A text that fills its whole array without a terminator stops at textSize. A Char is always
      // one character, even if that is a zero.
      std::size_t length = field.type == FieldType::Char ? 1 : strnlen(text, std::size_t(field.textSize));
      // The quotes keep trailing spaces visible, as in the padded player names; quotes within the
      // text are not escaped.
      std::string quoted(1, '"');
      quoted.append(text, length);
      quoted.push_back('"');
      return quoted;
    }
  }
  return "";
}

// Arrays appear once, by their bare name, so a caller must add indexes before FindField accepts
// them. The high-score fields are not listed.
std::vector<std::string> FieldNames() {
  std::vector<std::string> names;
  for (const FieldEntry& entry : kFields) names.emplace_back(entry.name);
  return names;
}
