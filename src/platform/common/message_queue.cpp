/*
 * Decides which message the game gets next and what surrounds its delivery. Posted messages and
 * input share one deque, while a quit is only a flag and a paint is made up on the spot, so
 * neither takes a place in the deque. Peeking and taking both go through NextOf and therefore
 * agree on the order. After a take, AfterTake moves the focus and asks for the cursor before the
 * caller dispatches the message.
 */
#include "platform/common/message_queue.h"

#include <algorithm>

#include "platform/window.h"

namespace common {

namespace {

// Builds the next message without changing the queue; fromQueue tells Take whether there is an
// entry to pop, since a quit or paint has none.
bool NextOf(const MessageQueue& queue, plat::Window* toPaint, plat::Message* message, bool* fromQueue) {
  *fromQueue = false;
  if (!queue.messages.empty()) {
    *message = queue.messages.front().message;
    *fromQueue = true;
    return true;
  }
  if (queue.quitPosted) {
    *message = plat::Message{nullptr, plat::MsgQuit, std::uintptr_t(queue.quitCode), 0};
    return true;
  }
  if (toPaint) {
    *message = plat::Message{toPaint, plat::MsgPaint, 0, 0};
    return true;
  }
  return false;
}

}  // namespace

bool IsMouseMessage(std::uint32_t id) {
  using namespace plat;
  return id == MsgMouseMove || id == MsgLeftDown || id == MsgLeftUp || id == MsgRightDown || id == MsgRightUp;
}

bool IsInputMessage(std::uint32_t id) { return IsMouseMessage(id) || id == plat::MsgKeyDown || id == plat::MsgChar; }

void Post(MessageQueue& queue, const plat::Message& message, bool activate) {
  queue.messages.push_back({message, activate});
}

void PostQuit(MessageQueue& queue, int exitCode) {
  queue.quitPosted = true;
  queue.quitCode = exitCode;
}

void PostCloseRequest(MessageQueue& queue, plat::Window* window) {
  if (!window) return;
  // Input goes first, so that a close waiting behind it comes to the front and the test below can
  // find it. A close behind some other posted message is not found, and a second one is then put
  // in front.
  std::erase_if(queue.messages, [](const QueuedMessage& q) { return IsInputMessage(q.message.id); });
  if (!queue.messages.empty() && queue.messages.front().message.id == plat::MsgClose &&
      queue.messages.front().message.window == window)
    return;
  queue.messages.push_front({plat::Message{window, plat::MsgClose, 0, 0}, false});
}

void PostFromGame(MessageQueue& queue, const plat::Message& message) {
  if (message.id == plat::MsgQuit)
    PostQuit(queue, int(message.wParam));
  else
    Post(queue, message);
}

void Forget(MessageQueue& queue, const plat::Window* window) {
  std::erase_if(queue.messages, [window](const QueuedMessage& q) { return q.message.window == window; });
}

bool Next(const MessageQueue& queue, plat::Window* toPaint, plat::Message* message) {
  bool fromQueue = false;
  return NextOf(queue, toPaint, message, &fromQueue);
}

bool Take(MessageQueue& queue, plat::Window* toPaint, plat::Message* message, bool* activate) {
  *activate = false;
  bool fromQueue = false;
  if (!NextOf(queue, toPaint, message, &fromQueue)) return false;
  if (fromQueue) {
    *activate = queue.messages.front().activate;
    queue.messages.pop_front();
  }
  // The quit is a flag, so it has to be cleared here or every later take would return it again.
  if (message->id == plat::MsgQuit) queue.quitPosted = false;
  return true;
}

void RequestCursor(const plat::Message& message) {
  if (IsMouseMessage(message.id) && message.window) plat::SendMsg(message.window, plat::MsgSetCursor, 0, 0);
}

bool AfterTake(const plat::Message& message, bool activate) {
  if (message.id == plat::MsgQuit) return false;
  // Focus moves before the cursor request, and only when it changes. The window is tested because
  // TakeNext empties a message for a dead window but leaves activate set.
  if (activate && message.window && plat::FocusedPopup() != message.window) plat::FocusPopup(message.window);
  RequestCursor(message);
  return true;
}

void HandFocus(plat::Window** focus, plat::Window* window) {
  if (*focus == window) return;
  plat::Window* old = *focus;
  *focus = window;
  // The record already names the new window here, so a handler that reads it sees the new state.
  // SendMsg ignores a null window, so passing null simply takes the focus away.
  if (old) plat::SendMsg(old, plat::MsgKillFocus, 0, 0);
  plat::SendMsg(window, plat::MsgSetFocus, 0, 0);
}

}  // namespace common

namespace plat {

// What the desktop does with a message the game does not handle.
std::intptr_t DefaultProcessing(Window* window, std::uint32_t id, std::uintptr_t, std::intptr_t) {
  switch (id) {
    case MsgClose: DestroyPopup(window); return 0;
    // Marks the region as painted without drawing anything.
    case MsgPaint: ValidatePopup(window); return 0;
    case MsgEraseBackground: return 1;
    default: return 0;
  }
}

}  // namespace plat
