/*
 * Sends one menu message to at most one of eight screens. The message and its button state are
 * first reduced to a kind bit; the table is then walked in order for the first screen whose flag
 * is set and whose mask holds that bit, and a switch calls that screen's handler. Table order is
 * therefore the priority when several flags are set at once. The flags are read from Menu and
 * Session during the walk, and nothing is remembered between messages.
 */
#include "menu/menu_dispatch2.h"

#include "menu/ball_select.h"
#include "menu/game_over_screen.h"
#include "menu/high_score_view.h"
#include "menu/instructions_screen.h"
#include "menu/name_entry.h"
#include "menu/options_menu.h"
#include "menu/player_names.h"
#include "menu/score_limit.h"
#include "platform/messages.h"
#include "state/menu.h"
#include "state/session.h"

namespace {

// Kinds of message a screen may take.
enum : unsigned {
  kPaint = 1u << 0,
  kFocus = 1u << 1,  // gained and lost
  kKeyDown = 1u << 2,
  kChar = 1u << 3,
  kDrag = 1u << 4,   // mouse move with the left button alone
  kLeftUp = 1u << 5,
  kCursor = 1u << 6,
};

struct ScreenEntry {
  SecondScreen screen;
  // A call rather than a stored value: the table is constant, yet each test sees the flag as it is
  // at that moment.
  bool (*isUp)();
  unsigned takes;
};

// Test order and the messages each screen takes.
constexpr ScreenEntry kScreens[] = {
    {SecondScreen::NameEntry, [] { return Menu.nameEntry != 0; }, kPaint | kFocus | kKeyDown | kChar | kDrag | kLeftUp},
    {SecondScreen::Options, [] { return Menu.options != 0; }, kPaint | kChar | kDrag | kLeftUp},
    {SecondScreen::HighScores, [] { return Menu.highScores != 0; }, kPaint | kLeftUp},
    {SecondScreen::GameOver, [] { return Session.gameOverScreen != 0; }, kPaint | kLeftUp | kCursor},
    {SecondScreen::Instructions, [] { return Menu.instructions != 0; }, kPaint | kLeftUp},
    {SecondScreen::ScoreLimit, [] { return Menu.scoreLimit != 0; }, kPaint | kDrag | kLeftUp},
    {SecondScreen::PlayerNames, [] { return Menu.playerNames != 0; }, kPaint | kLeftUp},
    {SecondScreen::BallSelect, [] { return Menu.ballSelect != 0; }, kPaint | kLeftUp},
};

// Gives a single bit, or 0 for a message no screen can take, which ends the search before any flag
// is read.
unsigned KindOf(std::uint32_t message, std::uintptr_t wParam) {
  switch (message) {
    case plat::MsgPaint: return kPaint;
    case plat::MsgSetFocus:
    case plat::MsgKillFocus: return kFocus;
    case plat::MsgKeyDown: return kKeyDown;
    case plat::MsgChar: return kChar;
    // Any other button or a modifier held with the left button moves nothing.
    case plat::MsgMouseMove: return wParam == plat::kLeftButton ? unsigned(kDrag) : 0u;
    case plat::MsgLeftUp: return kLeftUp;
    case plat::MsgSetCursor: return kCursor;
    default: return 0;
  }
}

}  // namespace

SecondScreen ScreenForMessage(std::uint32_t message, std::uintptr_t wParam) {
  const unsigned kind = KindOf(message, wParam);
  if (kind == 0) return SecondScreen::None;
  for (const ScreenEntry& entry : kScreens) {
    // A screen that is up but does not take the kind does not block the ones after it: with the
    // high scores and the score limit both up, a drag passes over the first and reaches the
    // second.
    if (entry.isUp() && (entry.takes & kind) != 0) return entry.screen;
  }
  return SecondScreen::None;
}

void HandleMenuMessage2(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  // The choice is made once, before the handler runs, so a handler that switches flags cannot send
  // the same message on to a second screen.
  switch (ScreenForMessage(message, wParam)) {
    case SecondScreen::NameEntry: HandleNameEntryMessage(message, wParam, lParam); break;
    case SecondScreen::Options: HandleOptionsMessage(message, wParam, lParam); break;
    case SecondScreen::HighScores: HandleHighScoreMessage(message, lParam); break;
    case SecondScreen::GameOver: HandleGameOverMessage(message, lParam); break;
    case SecondScreen::Instructions: HandleInstructionsMessage(message, lParam); break;
    case SecondScreen::ScoreLimit: HandleScoreLimitMessage(message, lParam); break;
    case SecondScreen::PlayerNames: HandlePlayerNamesMessage(message, lParam); break;
    case SecondScreen::BallSelect: HandleBallSelectMessage(message, lParam); break;
    case SecondScreen::None: break;
  }
}
