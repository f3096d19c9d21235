// The title screen, its way into play, the hide key and the menu hand-off.
#include <gtest/gtest.h>

#include "app/display_modes.h"
#include "app/hide_key.h"
#include "app/title.h"
#include "fixtures/display_fixture.h"
#include "platform/services.h"

namespace {

using display_test::DisplayFixture;

// A letter matches in either case, but a fold that merely flips the bit of value 32 is not enough:
// '[' (0x5B) and '{' (0x7B), or '@' (0x40) and '`' (0x60), differ by that bit alone and must stay
// different keys.
TEST(HideKey, MatchesEitherCaseOfALetterOnly) {
  const struct {
    char typed, key;
    bool matches;
  } cases[] = {
      {'h', 'h', true},  {'H', 'h', true},  {'h', 'H', true},  {'g', 'h', false}, {'1', '1', true},
      {'!', '1', false}, {'[', '{', false}, {'@', '`', false}, {'z', 'Z', true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsHideKey(c.typed, c.key), c.matches) << c.typed << " for " << c.key;
}

class TitleAndKeys : public DisplayFixture {
 protected:
  // Drain(1) stops after one message, so a test sees the state that its own posted message left,
  // before any follow-up is handled.
  static void Drain(int most = 20) { DispatchWaiting(most); }
};

TEST_F(TitleAndKeys, TitleStandsInTheMiddleOverTheDesktopAndEntersMenuMode) {
  Menu = MenuRecord{};
  ShowTitle();
  plat::Rect r = plat::PopupRect(Windows.ball);
  EXPECT_EQ(r.left, 239);
  EXPECT_EQ(r.top, 279);
  EXPECT_EQ(r.right - r.left, 546);
  EXPECT_EQ(r.bottom - r.top, 261);
  EXPECT_EQ(Menu.active, 1);
  EXPECT_EQ(Menu.mainMenu, 0);
  EXPECT_EQ(Menu.reopen, 0);
  // Row 279 + 181 + 40 = 500 is row 221 of the window's 261, so these 42 samples lie inside the
  // title's window and must still show the wallpaper there.
  for (int x = 239; x < 785; x += 13) EXPECT_EQ(sim::ScreenPixel(x, 279 + 181 + 40), sim::WallpaperPixel(x, 500));
  // ShowTitle has to leave the window fully drawn, with no paint message still to come.
  EXPECT_FALSE(plat::HasPendingRepaint(Windows.ball));
}

// The positions are the window's own, not the screen's. The cases stand on both sides of each
// edge: x 59 to 237 and y 54 to 175 play, one pixel further out does not. With the title at (239,
// 279), a screen click at (400, 400) is (161, 121) here and plays.
TEST_F(TitleAndKeys, OnlyAClickInsideThePlayAreaLeavesTheTitle) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;
  const struct {
    int x, y;
    bool plays;
  } clicks[] = {
      {58, 100, false}, {238, 100, false}, {100, 53, false}, {100, 176, false}, {59, 54, true}, {237, 175, true},
  };
  // A click that plays ends the title, so each case shows it afresh from an empty menu record.
  for (const auto& c : clicks) {
    Menu = MenuRecord{};
    ShowTitle();
    plat::PostMsg(Windows.ball, plat::MsgLeftUp, 0, plat::PackPosition(c.x, c.y));
    Drain(1);
    EXPECT_EQ(Menu.titleShowing == 0, c.plays) << c.x << ", " << c.y;
    EXPECT_EQ(Menu.active == 0, c.plays);
    if (c.plays) {
      EXPECT_EQ(Menu.mainMenu, 1);
      EXPECT_TRUE(plat::IsPopupShown(Windows.net));
      // The click also shrinks the ball's window from the title's 546 pixels to the ball's own
      // square.
      EXPECT_EQ(plat::PopupRect(Windows.ball).right - plat::PopupRect(Windows.ball).left, Ball.size);
    }
  }
}

TEST_F(TitleAndKeys, EscapeLeavesTheTitleWithoutResumingAndAnotherEscapeQuits) {
  Menu = MenuRecord{};
  ShowTitle();
  plat::FocusPopup(Windows.ball);
  plat::PostMsg(Windows.ball, plat::MsgKeyDown, 'A', 0);  // not a title key
  Drain(1);
  EXPECT_EQ(Menu.titleShowing, 1);
  plat::PostMsg(Windows.ball, plat::MsgKeyDown, plat::KeyEscape, 0);
  Drain(1);
  EXPECT_EQ(Menu.titleShowing, 0);
  EXPECT_EQ(Menu.active, 0);
  EXPECT_EQ(plat::PopupRect(Windows.ball).left, 239);  // the window stays where the title was
  EXPECT_TRUE(plat::IsPopupShown(Windows.net));
  // The same key now means something else: with neither title nor menu up, it closes the game.
  plat::PostMsg(Windows.ball, plat::MsgKeyDown, plat::KeyEscape, 0);
  Drain();
  EXPECT_EQ(sim::WindowByTitle("Dunkadoo"), nullptr);  // closed: the quit message follows
}

TEST_F(TitleAndKeys, HideKeyHidesAndBringsTheGameBackInEitherCase) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;
  Settings.hideKey = 'h';
  ResumePlay();
  plat::PostMsg(Windows.ball, plat::MsgChar, 'x', 0);
  Drain(1);
  EXPECT_EQ(Display.hidden, 0);
  plat::PostMsg(Windows.ball, plat::MsgChar, 'H', 0);
  Drain(1);
  EXPECT_EQ(Display.hidden, 1);
  // The ball's window shrinks to a pixel's width instead of closing, because it is the window that
  // must still receive the key that brings the game back.
  plat::Rect r = plat::PopupRect(Windows.ball);
  EXPECT_EQ(r.right - r.left, 1);
  EXPECT_FALSE(plat::IsPopupShown(Windows.net));
  plat::PostMsg(Windows.ball, plat::MsgChar, 'h', 0);
  Drain(1);
  EXPECT_EQ(Display.hidden, 0);
  EXPECT_TRUE(plat::IsPopupShown(Windows.net));
  EXPECT_EQ(plat::PopupRect(Windows.ball).right - plat::PopupRect(Windows.ball).left, Ball.size);
}

// Another start of the program brings the game forward: a hidden game shows
// again, a shown one or one in a menu only takes the focus.
TEST_F(TitleAndKeys, BringForwardShowsAHiddenGameAndFocusesTheBall) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;
  Settings.hideKey = 'h';
  ResumePlay();
  plat::PostMsg(Windows.ball, plat::MsgChar, 'h', 0);
  Drain(1);
  ASSERT_EQ(Display.hidden, 1);
  // The focus goes to the net first, so that finding it on the ball afterwards proves the message
  // moved it.
  plat::FocusPopup(Windows.net);
  plat::PostMsg(Windows.ball, plat::MsgBringForward, 0, 0);
  Drain(1);
  EXPECT_EQ(Display.hidden, 0);
  EXPECT_TRUE(plat::IsPopupShown(Windows.net));
  EXPECT_EQ(plat::FocusedPopup(), Windows.ball);
  // Setting the flag alone stands for an open menu; the game is no longer hidden, so only the
  // focus may change.
  Menu.active = 1;
  plat::FocusPopup(Windows.net);
  plat::PostMsg(Windows.ball, plat::MsgBringForward, 0, 0);
  Drain(1);
  EXPECT_EQ(plat::FocusedPopup(), Windows.ball);
  EXPECT_EQ(Display.hidden, 0);
}

TEST_F(TitleAndKeys, RightPressOpensMenuModeWhichThenIgnoresThePlayKeys) {
  Settings.backgroundPicture = Settings.freezeBackground = 0;
  ResumePlay();
  // Cleared beforehand, because the flag tells the two presses apart: a press on the net leaves it
  // at 0, one on the ball (below) sets it to 1.
  Menu.mainMenu = 0;
  plat::PostMsg(Windows.net, plat::MsgRightDown, 0, 0);
  Drain(1);
  EXPECT_EQ(Menu.active, 1);
  EXPECT_EQ(Menu.mainMenu, 0);  // the net's press leaves the screen flag alone
  EXPECT_FALSE(plat::IsPopupShown(Windows.net));
  EXPECT_EQ(sim::FocusName(), "ball");
  Drain();  // the paint request: the ball is erased from the window
  EXPECT_EQ(Menu.reopen, 0);
  // In play, Escape would close the window and 'h' would hide the game; with the menu active both
  // must do nothing.
  plat::PostMsg(Windows.ball, plat::MsgKeyDown, plat::KeyEscape, 0);
  plat::PostMsg(Windows.ball, plat::MsgChar, 'h', 0);
  Drain();
  EXPECT_NE(sim::WindowByTitle("Dunkadoo"), nullptr);
  EXPECT_EQ(Display.hidden, 0);

  // Only the flag is put back, without ResumePlay: it is enough for the ball's window to take the
  // next press as one made in play.
  Menu.active = 0;
  plat::PostMsg(Windows.ball, plat::MsgRightDown, 0, 0);
  Drain(1);
  EXPECT_EQ(Menu.active, 1);
  EXPECT_EQ(Menu.mainMenu, 1);
}

TEST_F(TitleAndKeys, CursorIsTheHandInPlayAndTheArrowOnTheTitle) {
  Menu.active = 0;
  plat::SendMsg(Windows.ball, plat::MsgSetCursor, 0, 0);
  // The window is placed at the screen's corner and filled, so that the pointer at (5, 5) stands
  // on a drawn pixel of it.
  plat::MovePopup(Windows.ball, 0, 0, 10, 10);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::FillBox(dc, 0, 0, 10, 10, {9, 9, 9});
  plat::ReleaseWindowDc(Windows.ball, dc);
  sim::MovePointer(5, 5);
  EXPECT_EQ(sim::CursorName(), "DUNKADOO");
  Menu = MenuRecord{};
  ShowTitle();
  plat::SendMsg(Windows.ball, plat::MsgSetCursor, 0, 0);
  EXPECT_EQ(sim::CursorName(), "arrow");
}

}  // namespace
