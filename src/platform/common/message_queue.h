// The one message queue, the same on every backend: posted messages and input
// in arrival order, then a posted quit, then a paint. Each backend keeps one
// MessageQueue in its desktop record (popups.h); a paint goes to the window
// WindowToPaint names.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/messages.h"

namespace common {

struct QueuedMessage {
  plat::Message message;
  bool activate = false;  // a button press: focus the window when it is taken
};

struct MessageQueue {
  plat::WindowProc proc = nullptr;     // the game's window procedure
  std::deque<QueuedMessage> messages;  // posted messages and input, in arrival order
  bool quitPosted = false;             // a quit waits behind every queued message
  int quitCode = 0;                    // its exit code
};

bool IsMouseMessage(std::uint32_t id);
bool IsInputMessage(std::uint32_t id);  // mouse, key and character messages

void Post(MessageQueue& queue, const plat::Message& message, bool activate = false);
void PostQuit(MessageQueue& queue, int exitCode);
// A close request from outside the game (the window manager, the task bar, a
// signal, the end of the session) for `window`: it goes before everything
// queued, and the input queued before it is dropped, so that the game ends at
// once however much the player typed or moved before. A second request while
// one waits adds nothing.
void PostCloseRequest(MessageQueue& queue, plat::Window* window);
// A message the game posts on a real desktop: a quit among them waits behind
// every queued message, as PostQuit's does.
void PostFromGame(MessageQueue& queue, const plat::Message& message);
// Drops every queued message for a window that goes away.
void Forget(MessageQueue& queue, const plat::Window* window);

// The message the next take would return: the first queued one, else the
// posted quit, else a paint of `toPaint` (null: no paint is due). False when
// nothing waits.
bool Next(const MessageQueue& queue, plat::Window* toPaint, plat::Message* message);
// Removes what Next would return and says whether it was a press that
// activates its window. False, and the queue unchanged, when nothing waits.
bool Take(MessageQueue& queue, plat::Window* toPaint, plat::Message* message, bool* activate);

// Before a mouse message reaches the game, its window is asked for the
// cursor, as desktops do.
void RequestCursor(const plat::Message& message);
// What the real desktops do with a message just taken: a quit ends the main
// loop (false); a click gives its window the keyboard focus unless it has it;
// a mouse message asks for the cursor first.
bool AfterTake(const plat::Message& message, bool activate);

// Gives the keyboard focus to `window` (`focus` is the backend's record of
// it): the old window hears MsgKillFocus, then the new one MsgSetFocus.
// Nothing happens when it has the focus already.
void HandFocus(plat::Window** focus, plat::Window* window);

}  // namespace common
