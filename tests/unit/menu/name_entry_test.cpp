// The name entry's key and character rules: overwrite, never past index 18,
// tilde as grave accent, Delete and Backspace blank to the left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/ball_window_fixture.h"
#include "menu/name_entry.h"

namespace {

// A keyboard event: a virtual key (key down) or a typed character.
struct Stroke {
  // True sends the code to NameEntryKey as a key press, false sends it to NameEntryChar as a typed
  // character.
  bool isKey;
  int code;
};
Stroke Key(int code) { return {true, code}; }
// The loop variable is unsigned so that a high code such as \xE9 becomes 233. Through a signed
// char it would be negative, and the later cast to uintptr_t would make it a huge value. Text from
// a literal ends at its first zero byte, so the case for code 0 lists its strokes by hand.
std::vector<Stroke> Typed(const std::string& text) {
  std::vector<Stroke> strokes;
  for (unsigned char c : text) strokes.push_back({false, c});
  return strokes;
}
// Joins two stroke lists in playing order. The left list is taken by value, so appending to it
// leaves the caller's list as it was.
std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class NameEntryRules : public BallWindowTest {
 protected:
  // The base set-up runs first, so the blank field is laid over whatever it left in Players.
  void SetUp() override {
    BallWindowTest::SetUp();
    BlankEntry();
  }
  // An empty field is 20 blanks with the terminator at index 20, not an empty string. Players
  // outlives a single case, so each case must call this again or it would start with the previous
  // name and cursor.
  static void BlankEntry() {
    Players.editName[20] = '\0';
    std::fill(Players.editName, Players.editName + 20, ' ');
    Players.editCursor = 0;
  }
  // Drops the NameEdit results, so the cases judge only the name and the cursor. The results have
  // their own test below.
  static void Play(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) {
      if (s.isKey) {
        NameEntryKey(s.code);
      } else {
        NameEntryChar(std::uintptr_t(s.code));
      }
    }
  }
  // Takes exactly 20 bytes instead of stopping at a terminator, so a zero written inside the field
  // shows up as a difference.
  static std::string Name() { return std::string(Players.editName, 20); }
};

TEST_F(NameEntryRules, EditingCases) {
  struct Case {
    const char* what;
    std::vector<Stroke> strokes;
    std::string name;
    int cursor;
  };
  // Cursor 18 has two meanings. After "a" to "s", index 18 holds the "s" and the cursor cannot go
  // further, so Backspace blanks index 18 and the cursor stays at 18; a second one blanks 17 and
  // moves there. After only "a" to "r" the cursor is also 18 but index 18 is blank, so the first
  // Backspace already blanks 17. With 25 letters, "s" to "y" overwrite each other at 18 and "y"
  // remains.
  const Case cases[] = {
      {"four letters and sixteen blanks", Typed("Abby"), "Abby                ", 4},
      {"25 characters: the first 18 stay, the last one typed at 18", Typed("abcdefghijklmnopqrstuvwxy"),
       "abcdefghijklmnopqry ", 18},
      {"Backspace at the first position changes nothing", Typed("\b"), std::string(20, ' '), 0},
      {"Delete after two letters blanks the second", Typed("ab") + std::vector<Stroke>{Key(plat::KeyDelete)},
       "a                   ", 1},
      {"Page Up deletes as Delete does", Typed("abc") + std::vector<Stroke>{Key(plat::KeyPageUp), Key(plat::KeyPageUp)},
       "a                   ", 1},
      {"Delete at 0 changes nothing", std::vector<Stroke>{Key(plat::KeyDelete)}, std::string(20, ' '), 0},
      {"left arrow then a character overwrites", Typed("abc") + std::vector<Stroke>{Key(plat::KeyLeft)} + Typed("X"),
       "abX                 ", 3},
      {"left arrow stops at 0", std::vector<Stroke>{Key(plat::KeyLeft), Key(plat::KeyLeft)} + Typed("Z"),
       "Z                   ", 1},
      {"right arrow stops at 18", std::vector<Stroke>(25, Key(plat::KeyRight)) + Typed("R"),
       std::string(18, ' ') + "R ", 18},
      {"tilde is stored as a grave accent", Typed("a~b"), "a`b                 ", 3},
      {"control and high codes are stored", Typed("\x01\xE9"), "\x01\xE9                  ", 2},
      {"other keys change nothing", std::vector<Stroke>{Key(65), Key(plat::KeyReturn)}, std::string(20, ' '), 0},
      {"Backspace in a full field removes the last character", Typed("abcdefghijklmnopqrs\b"), "abcdefghijklmnopqr  ",
       18},
      {"two Backspaces in a full field remove the last two", Typed("abcdefghijklmnopqrs\b\b"), "abcdefghijklmnopq   ",
       17},
      {"Delete in a full field removes the last character",
       Typed("abcdefghijklmnopqrs") + std::vector<Stroke>{Key(plat::KeyDelete)}, "abcdefghijklmnopqr  ", 18},
      {"Backspace after 18 characters removes the 18th", Typed("abcdefghijklmnopqr\b"), "abcdefghijklmnopq   ", 17},
      {"code 0 is ignored", std::vector<Stroke>{{false, 'a'}, {false, 0}, {false, 'b'}}, "ab                  ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlankEntry();
    Play(c.strokes);
    EXPECT_EQ(Name(), c.name);
    EXPECT_EQ(Players.editCursor, c.cursor);
    // Index 19 stays blank even after 25 characters, because typing stops at 18.
    EXPECT_EQ(Players.editName[19], ' ');
    EXPECT_EQ(Players.editName[20], '\0');
  }
}

// The calls share one field: the "a" goes in at 0 and Backspace takes it out again, so Delete then
// has nothing to remove but still answers Redraw. A key without a role, 88 here, answers
// PlaceCaret like the arrows. The blank name at the end shows that none of the later calls left
// anything behind.
TEST_F(NameEntryRules, EnterAcceptsEscapeCancelsAndOnlyEditsRedraw) {
  EXPECT_EQ(NameEntryChar(plat::KeyReturn), NameEdit::Accept);
  EXPECT_EQ(NameEntryChar(plat::KeyEscape), NameEdit::Cancel);
  EXPECT_EQ(NameEntryChar('a'), NameEdit::Redraw);
  EXPECT_EQ(NameEntryChar(plat::KeyBackspace), NameEdit::Redraw);
  EXPECT_EQ(NameEntryKey(plat::KeyDelete), NameEdit::Redraw);
  EXPECT_EQ(NameEntryKey(plat::KeyLeft), NameEdit::PlaceCaret);
  EXPECT_EQ(NameEntryKey(plat::KeyRight), NameEdit::PlaceCaret);
  EXPECT_EQ(NameEntryKey(88), NameEdit::PlaceCaret);
  EXPECT_EQ(Name(), std::string(20, ' '));
}

// 96 pixels cover 250 colour values. Halfway, x 70 is 48 pixels past 22, which gives 2 + 125 =
// 127.
TEST_F(NameEntryRules, ColourSliderEnds) {
  EXPECT_EQ(ColourAtSliderX(22), 2);
  EXPECT_EQ(ColourAtSliderX(118), 252);
  EXPECT_EQ(ColourAtSliderX(70), 127);
}

}  // namespace

namespace {

// The field shows only what it draws: canvas pixels left beside it by other
// drawing never reach the window.
TEST_F(NameEntryRules, FieldCopiesOnlyItsOwnPixels) {
  const plat::Colour stale{10, 200, 30};
  // The canvas gets the stale colour well beyond the field, so copying too large an area would
  // carry some of it along.
  plat::FillBox(Art.canvasDC, 0, 0, 500, 500, stale);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  // The window starts in a different colour, so a stale pixel found later can only have come from
  // the canvas through DrawNameField.
  plat::FillBox(dc, 0, 0, 300, 300, {255, 255, 246});
  plat::ReleaseWindowDc(Windows.ball, dc);
  DrawNameField();
  const plat::Rect r = plat::PopupRect(Windows.ball);
  int stalePixels = 0;
  // ScreenPixel wants screen positions, hence the window's corner is added. The scan covers window
  // rows 50 to 99 across 300 columns.
  for (int y = 50; y < 100; ++y)
    for (int x = 0; x < 300; ++x) stalePixels += sim::ScreenPixel(r.left + x, r.top + y) == plat::OpaquePixel(stale);
  EXPECT_EQ(stalePixels, 0);
}

}  // namespace
