// X events into the game's message queue, and the one place that waits on
// the X connection.
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "platform/services.h"
#include "platform/x11/single_instance.h"
#include "platform/x11/x11_desktop.h"

// Xlib's buffer, for sending it in one write (SendBuffered); last, as it
// defines min and max as macros.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace x11 {

namespace {

plat::Window* WindowOf(::Window xid) {
  for (plat::Window* window : TheDesktop().windows)
    if (window->xid == xid || IsTwinOf(window, xid)) return window;
  return nullptr;
}

// One of the game's windows, or the keyboard window that stands in for them.
bool Ours(::Window xid) { return WindowOf(xid) || (xid && xid == TheDesktop().keyboard); }

std::uintptr_t ButtonBits(unsigned state) {
  std::uintptr_t bits = 0;
  if (state & Button1Mask) bits |= plat::kLeftButton;
  if (state & Button3Mask) bits |= plat::kRightButton;
  if (state & ShiftMask) bits |= plat::kShiftKey;
  if (state & ControlMask) bits |= plat::kControlKey;
  return bits;
}

// A pointer position in the game's window: from the screen position, as the
// X window covers only part of the game's rectangle (present.cpp).
std::intptr_t PositionIn(const plat::Window* window, int rootX, int rootY) {
  return plat::PackPosition(ToGameX(rootX) - window->rect.left, ToGameY(rootY) - window->rect.top);
}

void Post(plat::Window* window, std::uint32_t id, std::uintptr_t wParam, std::intptr_t lParam, bool activate = false) {
  common::Post(TheDesktop().queue, plat::Message{window, id, wParam, lParam}, activate);
}

void OnButton(const XButtonEvent& event, bool down) {
  plat::Window* window = WindowOf(event.window);
  if (!window || (event.button != Button1 && event.button != Button3)) return;
  bool left = event.button == Button1;
  std::uintptr_t bits = ButtonBits(event.state);
  std::uintptr_t bit = left ? plat::kLeftButton : plat::kRightButton;
  bits = down ? (bits | bit) : (bits & ~bit);  // the state after this event, as the game expects
  std::uint32_t id =
      left ? (down ? plat::MsgLeftDown : plat::MsgLeftUp) : (down ? plat::MsgRightDown : plat::MsgRightUp);
  // The player is back at the game: the keyboard comes with them.
  if (down) ClaimKeyboard();
  Post(window, id, bits, PositionIn(window, event.x_root, event.y_root), down);
}

void OnMotion(const XMotionEvent& event) {
  plat::Window* window = WindowOf(event.window);
  if (!window) return;
  std::intptr_t position = PositionIn(window, event.x_root, event.y_root);
  std::uintptr_t bits = ButtonBits(event.state);
  // One waiting move per window is enough: a newer one replaces it.
  auto& queue = TheDesktop().queue.messages;
  if (!queue.empty() && queue.back().message.window == window && queue.back().message.id == plat::MsgMouseMove) {
    queue.back().message.wParam = bits;
    queue.back().message.lParam = position;
    return;
  }
  Post(window, plat::MsgMouseMove, bits, position);
}

void OnKey(XKeyEvent& event) {
  plat::Window* window = TheDesktop().focus;
  if (!window) window = WindowOf(event.window);
  if (!window) return;
  char text[8] = {};
  KeySym keysym = 0;
  int length = XLookupString(&event, text, sizeof text, &keysym, nullptr);
  int key = VirtualKeyOf(keysym);
  if (key) Post(window, plat::MsgKeyDown, std::uintptr_t(key), 0);
  // XLookupString gives Latin-1 for Latin-1 key symbols, control codes included.
  if (length == 1) Post(window, plat::MsgChar, std::uintptr_t(static_cast<unsigned char>(text[0])), 0);
}

void OnFocusIn(const XFocusChangeEvent& event) {
  Desktop& desktop = TheDesktop();
  if (event.mode != NotifyNormal || event.detail == NotifyPointer) return;
  if (event.window && event.window == desktop.keyboard) {
    desktop.keyboardHeld = true;
    return;
  }
  plat::Window* window = WindowOf(event.window);
  if (!window) return;
  // The window manager may give it to the other of our windows: the keys go
  // where the game wants them.
  if (desktop.focus && desktop.focus != window) desktop.focusRequest = true;
}

void OnFocusOut(const XFocusChangeEvent& event) {
  Desktop& desktop = TheDesktop();
  if (event.mode != NotifyNormal || event.detail == NotifyInferior || event.detail == NotifyPointer) return;
  if (!Ours(event.window)) return;
  if (event.window == desktop.keyboard) desktop.keyboardHeld = false;
  // Where did it go? To one of ours, that is our own doing; to nothing, it
  // reverted from a window of ours that went, and comes back once that shows.
  ::Window now = 0;
  int revert = 0;
  XGetInputFocus(desktop.display, &now, &revert);
  if (Ours(now)) return;
  if ((now == None || now == PointerRoot || now == desktop.root) && desktop.focusRequest) return;
  // Another program has the keyboard now.
  desktop.focusRequest = false;
  plat::Window* window = desktop.focus;
  desktop.focus = nullptr;
  if (window) plat::SendMsg(window, plat::MsgKillFocus, 0, 0);
}

// A window shows once the server says so: a managed one is mapped, and its
// frame too, when the window manager gets to it. It goes with its frame.
// What was sent before it showed is lost: unless the whole send went out
// after the request it showed at, it goes again (its exposure may come in a
// later read, after start-up has drawn on for a while).
void OnVisibility(::Window xid, bool viewable, unsigned long serial) {
  if (!viewable && xid && xid == TheDesktop().keyboard) TheDesktop().keyboardHeld = false;
  for (plat::Window* window : TheDesktop().windows) {
    if (window->xid == xid && viewable && !window->viewable && serial >= window->sentWholeSerial) window->xFresh = true;
    if (window->xid == xid || (!viewable && window->frame == xid)) window->viewable = viewable;
  }
}

// The window manager put one of our windows in a frame: the frame's changes
// are watched too, as they show or hide our pixels.
void OnReparent(const XReparentEvent& event) {
  plat::Window* window = WindowOf(event.window);
  if (!window) return;
  Desktop& desktop = TheDesktop();
  window->frame = event.parent == desktop.root ? 0 : event.parent;
  if (!window->frame) return;
  XSelectInput(desktop.display, window->frame, StructureNotifyMask);
  if (desktop.shapeEventBase) XShapeSelectInput(desktop.display, window->frame, ShapeNotifyMask);
}

// A change the window manager made to one of our windows or frames: the
// exposures at the same request are its doing, not another program's, also
// those that came just before it (a frame's shape is announced after its
// exposures).
void OnManagerChange(const XAnyEvent& event) {
  Desktop& desktop = TheDesktop();
  if (event.send_event) return;
  bool ours = false;
  for (plat::Window* window : desktop.windows)
    ours = ours || window->xid == event.window || window->frame == event.window;
  if (!ours) return;
  desktop.managerSerial = event.serial;
  for (plat::Window* window : desktop.windows)
    if (window->exposedByOthers && window->exposedSerial == event.serial) window->exposedByOthers = false;
}

// Another start of the game asks this one forward: the player wants it, so
// it may take the focus; the window manager is asked to show it too.
void ComeForward() {
  Desktop& desktop = TheDesktop();
  if (!desktop.ball) return;
  desktop.forwardUntil = plat::TickCount() + 1000;
  if (desktop.managed) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = desktop.ball->xid;
    event.xclient.message_type = AtomNamed("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // on behalf of the player
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(desktop.display, desktop.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  common::Post(desktop.queue, plat::Message{desktop.ball, plat::MsgBringForward, 0, 0});
}

void OnClientMessage(const XClientMessageEvent& event) {
  Desktop& desktop = TheDesktop();
  switch (RequestIn(event)) {
    case Request::ComeForward: ComeForward(); return;
    case Request::Quit:
      if (desktop.ball) common::PostCloseRequest(desktop.queue, desktop.ball);
      return;
    case Request::Nothing: break;
  }
  if (event.message_type != AtomNamed("WM_PROTOCOLS") || event.format != 32 ||
      Atom(event.data.l[0]) != AtomNamed("WM_DELETE_WINDOW"))
    return;
  // A close from outside (the window manager, the desktop entry's Quit
  // action): the game's close, whichever of its windows was named.
  if (desktop.ball && Ours(event.window)) common::PostCloseRequest(desktop.queue, desktop.ball);
}

void Handle(XEvent& event) {
  Desktop& desktop = TheDesktop();
  bool shaped = desktop.shapeEventBase && event.type == desktop.shapeEventBase + ShapeNotify;
  if (shaped || event.type == MapNotify || event.type == UnmapNotify || event.type == ConfigureNotify ||
      event.type == ReparentNotify || event.type == GravityNotify)
    OnManagerChange(event.xany);
  switch (event.type) {
    case Expose: OnExpose(event.xexpose); break;
    case ButtonPress: OnButton(event.xbutton, true); break;
    case ButtonRelease: OnButton(event.xbutton, false); break;
    case MotionNotify: OnMotion(event.xmotion); break;
    case KeyPress: OnKey(event.xkey); break;
    case FocusIn: OnFocusIn(event.xfocus); break;
    case FocusOut: OnFocusOut(event.xfocus); break;
    case UnmapNotify: OnVisibility(event.xunmap.window, false, event.xunmap.serial); break;
    case VisibilityNotify: OnVisibility(event.xvisibility.window, true, event.xvisibility.serial); break;
    case ReparentNotify: OnReparent(event.xreparent); break;
    case ConfigureNotify:
      OnTwinConfigure(event.xconfigure);
      OnConfigure(event.xconfigure);
      break;
    case ClientMessage: OnClientMessage(event.xclient); break;
    case SelectionRequest: OnSelectionRequest(event.xselectionrequest); break;
    case SelectionClear:
      if (event.xselectionclear.selection == AtomNamed("CLIPBOARD")) OnSelectionClear();
      break;
    default: break;
  }
}

}  // namespace

void AwaitMapping() {
  Desktop& desktop = TheDesktop();
  if (!desktop.managed) return;
  auto waiting = [&desktop] {
    for (plat::Window* window : desktop.windows)
      if (window->xMapped && !window->viewable) return true;
    return false;
  };
  // Two seconds in all, however often start-up draws: a busy machine's
  // window manager may take long, and one that never maps must not hold the
  // game for long.
  static std::uint32_t until = plat::TickCount() + 2000;
  while (waiting() && std::int32_t(until - plat::TickCount()) > 0) {
    PollConnection(int(until - plat::TickCount()));
    ReadEvents();
  }
  PresentAll();
}

bool MayComeForward() {
  Desktop& desktop = TheDesktop();
  if (!desktop.managed || std::int32_t(desktop.forwardUntil - plat::TickCount()) > 0) return true;
  // Asked now, not taken from the focus events: the game may have slept
  // through the player's switch to another program.
  ::Window now = 0;
  int revert = 0;
  XGetInputFocus(desktop.display, &now, &revert);
  return now == None || now == PointerRoot || now == desktop.root || WindowOf(now);
}

namespace {

bool readable = true;  // the last poll() saw data on the connection

// Xlib sent something itself since the game last read: it may have read
// events meanwhile (waiting for a reply, or for room to write), which now sit
// in its queues while the socket is quiet. The next wait reads first.
bool libraryWrote = true;

void NoteLibraryWrite(Display*, XExtCodes*, const char*, long) { libraryWrote = true; }

// Xlib calls NoteLibraryWrite whenever it writes to the connection itself.
void WatchLibraryWrites(Display* display) {
  static Display* watched = nullptr;
  if (watched == display) return;
  XExtCodes* codes = XAddExtension(display);
  if (codes) XESetBeforeFlush(display, codes->extension, NoteLibraryWrite);
  watched = display;
  libraryWrote = true;
}

// Requests sent with no answer read since: Xlib widens the server's 16-bit
// sequence numbers, which must not wrap between two answers. It checks that
// only when it sends itself, so past this many the flush asks for one.
constexpr unsigned long kRequestsUnanswered = 1ul << 14;

// Xlib's flush costs a poll, the write and a read that finds nothing. This
// sends its buffer in one non-blocking send and reads nothing: whatever the
// server sends makes the next poll return. Only while Xlib alone holds the
// buffer (no other flush hook, no reply it collects in the background) and
// the connection is sound; false leaves what is unsent to Xlib, which waits
// for room and reads meanwhile. xcb, under Xlib, learns how many requests
// went out at Xlib's next send of its own; nothing else uses the game's
// connection, so nothing asks it before.
bool SendBuffered(Display* display) {
  _XExtension* hooks = display->flushes;
  bool onlyOurs = hooks && !hooks->next_flush && hooks->before_flush == NoteLibraryWrite;
  if (!onlyOurs || display->async_handlers || (display->flags & XlibDisplayIOError)) return false;
  std::size_t length = std::size_t(display->bufptr - display->buffer);
  ssize_t sent = send(ConnectionNumber(display), display->buffer, length, MSG_DONTWAIT | MSG_NOSIGNAL);
  if (sent <= 0) return false;
  // A sent request can no longer take more points or rectangles.
  static xReq sentAlready{};
  display->last_req = reinterpret_cast<char*>(&sentAlready);
  std::size_t left = length - std::size_t(sent);
  std::memmove(display->buffer, display->buffer + sent, left);
  display->bufptr = display->buffer + left;
  return left == 0;
}

}  // namespace

void ReadEvents() {
  Desktop& desktop = TheDesktop();
  if (!desktop.display) return;
  if (TakeSignal()) {
    // Ctrl-C, a hang-up or a termination request: the game's close, as the
    // desktop's own; with no window left, quit.
    if (desktop.ball)
      common::PostCloseRequest(desktop.queue, desktop.ball);
    else
      plat::PostQuit(0);
  }
  bool ask = readable || libraryWrote || XEventsQueued(desktop.display, QueuedAlready) > 0;
  readable = false;
  // Xlib's read takes all the socket holds, up to a read that finds
  // nothing. Once its queue is empty, only a library write since (an event's
  // handling waiting for a reply) can have put more in it unseen.
  for (bool read = false; ask;) {
    if (XEventsQueued(desktop.display, QueuedAlready) == 0) {
      if (read && !libraryWrote) break;
      libraryWrote = false;
      read = true;
      if (XEventsQueued(desktop.display, QueuedAfterReading) == 0) break;
    }
    XEvent event;
    XNextEvent(desktop.display, &event);
    Handle(event);
  }
  // An exposure that looks like another program's: once the server has
  // answered a round trip, every event made with it is in, and whether the
  // window manager's change came with it is known.
  auto exposed = [&desktop] {
    for (plat::Window* window : desktop.windows)
      if (window->exposedByOthers) return true;
    return false;
  };
  if (exposed()) {
    XSync(desktop.display, False);
    while (XEventsQueued(desktop.display, QueuedAlready) > 0) {
      XEvent event;
      XNextEvent(desktop.display, &event);
      Handle(event);
    }
    for (plat::Window* window : desktop.windows) {
      if (!window->exposedByOthers) continue;
      window->exposedByOthers = false;
      common::MarkPending(window);
    }
  }
  ReapChildren();
  TendSound();
  TendCaret(plat::TickCount());
  TendTwins(plat::TickCount());
}

void FlushRequests() {
  Display* display = TheDesktop().display;
  WatchLibraryWrites(display);
  if (display->bufptr == display->buffer) return;
  if (NextRequest(display) - LastKnownRequestProcessed(display) > kRequestsUnanswered)
    XSync(display, False);
  else if (!SendBuffered(display))
    XFlush(display);
}

void PollConnection(int timeoutMs) {
  Desktop& desktop = TheDesktop();
  FlushRequests();
  // What Xlib may have read while it wrote itself comes into its queue now,
  // and the wait still sleeps: a round trip in every pass (asking for the
  // focus) must not keep it awake.
  if (libraryWrote) {
    libraryWrote = false;
    XEventsQueued(desktop.display, QueuedAfterReading);
  }
  if (XEventsQueued(desktop.display, QueuedAlready) > 0) {
    readable = true;
    return;
  }
  pollfd fds[2] = {{ConnectionNumber(desktop.display), POLLIN, 0}, {SignalFd(), POLLIN, 0}};
  std::uint32_t now = plat::TickCount();
  for (int due : {CaretDueInMs(now), SoundDueInMs(now), TwinDueInMs(now), PixelsDueInMs(now)})
    if (due >= 0 && (timeoutMs < 0 || due < timeoutMs)) timeoutMs = due;
  int result = poll(fds, SignalFd() >= 0 ? 2 : 1, timeoutMs);
  // EINTR from a signal is as good as a wake-up.
  readable = result != 0 && (result < 0 || (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0);
}

}  // namespace x11
