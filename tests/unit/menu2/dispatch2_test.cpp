// Which screen of the second half takes a message: the test order and the
// kinds of message each screen answers.
#include <gtest/gtest.h>

#include "menu/menu_dispatch2.h"
#include "menu2_fixture.h"

namespace {

// Asks ScreenForMessage which screen takes a message while given screen flags are set in Menu and
// Session. The first test walks a table of rows of this type, with a single flag set per row, and
// so pins down which kinds of message a screen answers. The second sets two flags at once, where
// the order of the screens decides, and shows that a message the first open screen does not take
// is offered to the later ones.
struct FlagCase {
  const char* what;
  int* flag;
  std::uint32_t message;
  std::uintptr_t wParam;
  SecondScreen expected;
};

using Dispatch2 = Menu2Test;

TEST_F(Dispatch2, EachScreenTakesOnlyItsMessages) {
  // For a mouse move, wParam carries the held buttons and keys. The score limit rows show that
  // holding the left button is not enough there: with Shift added, the same drag goes to nobody.
  const std::uintptr_t left = plat::kLeftButton;
  const FlagCase cases[] = {
      {"name entry paints", &Menu.nameEntry, plat::MsgPaint, 0, SecondScreen::NameEntry},
      {"name entry gains focus", &Menu.nameEntry, plat::MsgSetFocus, 0, SecondScreen::NameEntry},
      {"name entry loses focus", &Menu.nameEntry, plat::MsgKillFocus, 0, SecondScreen::NameEntry},
      {"name entry keys", &Menu.nameEntry, plat::MsgKeyDown, plat::KeyLeft, SecondScreen::NameEntry},
      {"name entry characters", &Menu.nameEntry, plat::MsgChar, 'a', SecondScreen::NameEntry},
      {"name entry drags", &Menu.nameEntry, plat::MsgMouseMove, left, SecondScreen::NameEntry},
      {"name entry has no cursor", &Menu.nameEntry, plat::MsgSetCursor, 0, SecondScreen::None},
      {"options characters", &Menu.options, plat::MsgChar, 'q', SecondScreen::Options},
      {"options take no key down", &Menu.options, plat::MsgKeyDown, 'Q', SecondScreen::None},
      {"options take no focus", &Menu.options, plat::MsgSetFocus, 0, SecondScreen::None},
      {"options drag", &Menu.options, plat::MsgMouseMove, left, SecondScreen::Options},
      {"high scores click", &Menu.highScores, plat::MsgLeftUp, 0, SecondScreen::HighScores},
      {"high scores take no drag", &Menu.highScores, plat::MsgMouseMove, left, SecondScreen::None},
      {"game over shows the arrow", &Session.gameOverScreen, plat::MsgSetCursor, 0, SecondScreen::GameOver},
      {"game over click", &Session.gameOverScreen, plat::MsgLeftUp, 0, SecondScreen::GameOver},
      {"instructions paint", &Menu.instructions, plat::MsgPaint, 0, SecondScreen::Instructions},
      {"instructions have no cursor", &Menu.instructions, plat::MsgSetCursor, 0, SecondScreen::None},
      {"score limit drags", &Menu.scoreLimit, plat::MsgMouseMove, left, SecondScreen::ScoreLimit},
      {"score limit ignores Shift", &Menu.scoreLimit, plat::MsgMouseMove, left | plat::kShiftKey, SecondScreen::None},
      {"score limit ignores the right button", &Menu.scoreLimit, plat::MsgMouseMove, plat::kRightButton,
       SecondScreen::None},
      {"score limit ignores a bare move", &Menu.scoreLimit, plat::MsgMouseMove, 0, SecondScreen::None},
      {"player names click", &Menu.playerNames, plat::MsgLeftUp, 0, SecondScreen::PlayerNames},
      {"ball selection click", &Menu.ballSelect, plat::MsgLeftUp, 0, SecondScreen::BallSelect},
      {"ball selection takes no characters", &Menu.ballSelect, plat::MsgChar, 'x', SecondScreen::None},
      {"nobody takes a right button", &Menu.ballSelect, plat::MsgRightUp, 0, SecondScreen::None},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The flags live in both records, so both are cleared for each row, and before the row's flag
    // is set, or the reset would wipe it. The assignment overwrites the records in place, so the
    // pointers in the table stay valid.
    Menu = MenuRecord{};
    Session = SessionRecord{};
    *c.flag = 1;
    EXPECT_EQ(ScreenForMessage(c.message, c.wParam), c.expected);
  }
}

TEST_F(Dispatch2, EarlierScreensWinAndUntakenMessagesFallThrough) {
  // A value of 2 counts as open just as 1 does.
  Menu.options = 2;
  Menu.ballSelect = 1;
  EXPECT_EQ(ScreenForMessage(plat::MsgPaint, 0), SecondScreen::Options);
  // The options menu takes no focus message; nor does any later screen.
  EXPECT_EQ(ScreenForMessage(plat::MsgSetFocus, 0), SecondScreen::None);
  Menu = MenuRecord{};
  Menu.highScores = 1;
  Session.gameOverScreen = 1;
  // Both open screens take a click, as the table above shows, so their order alone decides here.
  EXPECT_EQ(ScreenForMessage(plat::MsgLeftUp, 0), SecondScreen::HighScores);
  // The high-score view takes no cursor request: it falls to the game over.
  EXPECT_EQ(ScreenForMessage(plat::MsgSetCursor, 0), SecondScreen::GameOver);
  Menu = MenuRecord{};
  Session = SessionRecord{};
  EXPECT_EQ(ScreenForMessage(plat::MsgPaint, 0), SecondScreen::None);
}

}  // namespace
