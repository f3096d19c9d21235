// Which screen takes a message: each handler answers for the kinds of
// message its screen takes, and the dispatcher offers a message to the
// screens that are up in their fixed order until one takes it.
#include <gtest/gtest.h>

#include "fixtures/ball_window_fixture.h"
#include "menu/ball_select.h"
#include "menu/game_over_screen.h"
#include "menu/high_score_view.h"
#include "menu/instructions_screen.h"
#include "menu/menu_dispatch.h"
#include "menu/name_entry.h"
#include "menu/options_menu.h"
#include "menu/player_names.h"
#include "menu/score_limit.h"
#include "platform/sim/sim.h"

namespace {

using Handler = bool (*)(std::uint32_t, std::uintptr_t, std::intptr_t);

struct TakeCase {
  const char* what;
  Handler handle;
  std::uint32_t message;
  std::uintptr_t wParam;
  bool takes;
};

using Dispatch = BallWindowTest;

TEST_F(Dispatch, EachScreenTakesOnlyItsMessages) {
  const std::uintptr_t left = plat::kLeftButton;
  const TakeCase cases[] = {
      {"name entry paints", HandleNameEntryMessage, plat::MsgPaint, 0, true},
      {"name entry gains focus", HandleNameEntryMessage, plat::MsgSetFocus, 0, true},
      {"name entry loses focus", HandleNameEntryMessage, plat::MsgKillFocus, 0, true},
      {"name entry keys", HandleNameEntryMessage, plat::MsgKeyDown, plat::KeyLeft, true},
      {"name entry characters", HandleNameEntryMessage, plat::MsgChar, 'a', true},
      {"name entry drags", HandleNameEntryMessage, plat::MsgMouseMove, left, true},
      {"name entry has no cursor", HandleNameEntryMessage, plat::MsgSetCursor, 0, false},
      {"options characters", HandleOptionsMessage, plat::MsgChar, 'q', true},
      {"options take no key down", HandleOptionsMessage, plat::MsgKeyDown, 'Q', false},
      {"options take no focus", HandleOptionsMessage, plat::MsgSetFocus, 0, false},
      {"options drag", HandleOptionsMessage, plat::MsgMouseMove, left, true},
      {"options ignore Ctrl", HandleOptionsMessage, plat::MsgMouseMove, left | plat::kControlKey, false},
      {"high scores click", HandleHighScoreMessage, plat::MsgLeftUp, 0, true},
      {"high scores take no drag", HandleHighScoreMessage, plat::MsgMouseMove, left, false},
      {"game over shows the arrow", HandleGameOverMessage, plat::MsgSetCursor, 0, true},
      {"game over click", HandleGameOverMessage, plat::MsgLeftUp, 0, true},
      {"instructions paint", HandleInstructionsMessage, plat::MsgPaint, 0, true},
      {"instructions have no cursor", HandleInstructionsMessage, plat::MsgSetCursor, 0, false},
      {"score limit drags", HandleScoreLimitMessage, plat::MsgMouseMove, left, true},
      {"score limit ignores Shift", HandleScoreLimitMessage, plat::MsgMouseMove, left | plat::kShiftKey, false},
      {"score limit ignores the right button", HandleScoreLimitMessage, plat::MsgMouseMove, plat::kRightButton, false},
      {"score limit ignores a bare move", HandleScoreLimitMessage, plat::MsgMouseMove, 0, false},
      {"player names click", HandlePlayerNamesMessage, plat::MsgLeftUp, 0, true},
      {"ball selection click", HandleBallSelectMessage, plat::MsgLeftUp, 0, true},
      {"ball selection takes no characters", HandleBallSelectMessage, plat::MsgChar, 'x', false},
      {"ball selection takes no right button", HandleBallSelectMessage, plat::MsgRightUp, 0, false},
  };
  for (const TakeCase& c : cases) {
    SCOPED_TRACE(c.what);
    NoScreenUp();
    Session = SessionRecord{};
    EXPECT_EQ(c.handle(c.message, c.wParam, 0), c.takes);
  }
}

TEST_F(Dispatch, EarlierScreensWinAndUntakenMessagesFallThrough) {
  // Both the options and the ball selection up: the options, earlier in
  // the order, paint and mark their panel as placed.
  NoScreenUp();
  Menu.options = 1;
  Menu.ballSelect = 1;
  HandleMenuMessage(plat::MsgPaint, 0, 0);
  EXPECT_EQ(Menu.options, 2);

  // The high-score view takes no cursor request: it falls to the game over,
  // which shows the arrow.
  NoScreenUp();
  Menu.highScores = 1;
  Session.gameOverScreen = 1;
  plat::SetPointerShape("HARROW");
  HandleMenuMessage(plat::MsgSetCursor, 0, 0);
  EXPECT_EQ(sim::CursorName(), "arrow");
}

}  // namespace
