// The message queue: one queue for both windows, read by the main loop one
// message per pass. Implemented once per backend.
#pragma once

#include <cstdint>

namespace plat {

struct Window;

enum MessageId : std::uint32_t {
  MsgNone = 0,
  MsgCreate,
  MsgDestroy,
  MsgClose,            // a close request; the default processing destroys the window
  MsgPaint,            // both parameters 0
  MsgEraseBackground,  // sent before a paint; answering 1 means "erased"
  MsgSetCursor,        // sent before every mouse message
  MsgSetFocus,
  MsgKillFocus,
  MsgKeyDown,    // wParam: virtual-key code
  MsgChar,       // wParam: Latin-1 character code
  MsgMouseMove,  // wParam: button and modifier bits; lParam: packed client position
  MsgLeftDown,
  MsgLeftUp,
  MsgRightDown,
  MsgRightUp,
  MsgQuit,          // ends the main loop; wParam: the exit code
  MsgBringForward,  // another start of the program asks this one to the front
  MsgScaleChanged,  // to the ball window: DrawScale() changed and the windows' surfaces were
                    // taken to it, all pending; the game's pictures are to be made anew
};

// Button and modifier bits of a mouse message's wParam.
constexpr std::uintptr_t kLeftButton = 0x01;
constexpr std::uintptr_t kRightButton = 0x02;
constexpr std::uintptr_t kShiftKey = 0x04;
constexpr std::uintptr_t kControlKey = 0x08;

// Virtual-key codes the game uses.
enum KeyCode : int {
  KeyPageUp = 33,
  KeyLeft = 37,
  KeyRight = 39,
  KeyDelete = 46,
  KeyEscape = 27,
  KeyM = 77,
  KeyKeypadMinus = 109,
  KeyF12 = 123,
  KeyBackspace = 8,
  KeyReturn = 13,
};

// Client positions travel packed: x in the low and y in the high 16 bits.
constexpr std::intptr_t PackPosition(int x, int y) {
  return std::intptr_t((std::uint32_t(x) & 0xFFFFu) | ((std::uint32_t(y) & 0xFFFFu) << 16));
}
constexpr int PositionX(std::intptr_t lParam) { return int(std::uint32_t(lParam) & 0xFFFFu); }
constexpr int PositionY(std::intptr_t lParam) { return int((std::uint32_t(lParam) >> 16) & 0xFFFFu); }

struct Message {
  Window* window = nullptr;
  std::uint32_t id = MsgNone;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

using WindowProc = std::intptr_t (*)(Window* window, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam);

// Registers the game's one window class: its procedure and the icon resource.
// False when the desktop refuses it.
bool RegisterWindowClass(WindowProc proc, const char* iconName);

void PostMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam);
void PostQuit(int exitCode);
// Looks at the next message without removing it; false when none waits.
// Never blocks. The main loop calls it once a pass, that is once a 15 ms
// frame in play; here what the game drew and moved reaches the screen and
// the desktop's input comes in.
bool PeekMsg(Message* message);
// Removes the next message; false when it is the quit message. The main loop
// calls it, and DispatchMsg, only after PeekMsg found a message.
bool TakeMsg(Message* message);
std::intptr_t DispatchMsg(const Message& message);
// What the desktop does with a message the game does not handle: a close
// request destroys the window, a paint validates it, erasing answers 1.
std::intptr_t DefaultProcessing(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam);
// Sends a message straight to the window procedure, before it returns: the
// window procedure may run inside any platform call that says it sends.
std::intptr_t SendMsg(Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam);

// Sleeps until a message arrives or at most maxMs milliseconds pass. The
// main loop calls it when a pass has nothing to do, so an idle game uses no
// processor time, and a resting ball's frame for the rest of its 60 ms.
void WaitForMessage(std::uint32_t maxMs);

}  // namespace plat
