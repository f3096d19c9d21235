// The second menu dispatcher: messages that no screen of the first half
// took, offered to the screens of the options, names, high scores, game
// over, instructions, score limit and ball selection in a fixed order.
#pragma once

#include <cstdint>

// The screens this dispatcher serves, in the order it tests them.
enum class SecondScreen {
  NameEntry,
  Options,
  HighScores,
  GameOver,
  Instructions,
  ScoreLimit,
  PlayerNames,
  BallSelect,
  None,  // no screen of this half is up or takes the message
};

// The first screen in test order whose flag is set and which takes this
// kind of message. A mouse move counts only with the left button alone.
SecondScreen ScreenForMessage(std::uint32_t message, std::uintptr_t wParam);

// Called by HandleMenuMessage for every menu-mode message it did not act
// on, with the ball window as the target. A message no screen takes is dropped.
void HandleMenuMessage2(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
