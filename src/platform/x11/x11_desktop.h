// The X11 backend's state, shared by the files of this folder.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/popups.h"
#include "platform/common/screen_scale.h"
#include "platform/draw.h"
#include "platform/draw/blocks.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace plat {

// A band of rows put through shared memory: the request, and its top row.
struct PutBand {
  unsigned long serial;
  int top;
};

// What the game asked for is in the common record.
struct Window : common::PopupCore {
  ::Window xid = 0;
  std::vector<Dc*> dcsOut;  // window contexts handed out and not released
  plat::Blocks drawn;       // where the surface may differ from what was sent (its own pixels)
  // What the X server has. The X window covers only the box round the
  // surface's opaque pixels: a moving ball is a small window whose shape
  // stays the same, however large the rectangle the game moves.
  Rect xGeometry;          // last geometry sent, X screen pixels
  int boxX = 0, boxY = 0;  // the X window's corner in the surface's pixels
  Rect placedFor;          // the game's rectangle when the X window was placed
  bool xMapped = false;
  bool viewable = false;         // it shows (the window manager may take a moment to map it): it can take the focus
  ::Window frame = 0;            // the window manager's frame round it, if it has one
  bool fullScreen = false;       // the window manager was told it is full screen (full_screen.cpp)
  std::uint32_t mapAskedAt = 0;  // tick of the last map request
  int mapRetryMs = 1000;         // a managed window not shown this long after it is asked for again
  bool xFresh = true;            // content must be sent whole (new, moved, resized, mapped)
  bool shapeEmpty = true;        // last shape sent had no pixel
  std::vector<XRectangle> shape;  // last shape sent, X window coordinates
  // The surface as last sent, to find what a drawing changed; kept only for
  // a window whose outline is neither empty nor its whole surface.
  Bitmap presented;
  bool presentedValid = false;
  unsigned long ownSerial = 0;        // exposures up to this request come from our own changes
  unsigned long sentWholeSerial = 0;  // and those before this one were answered by sending it all
  // Another program's window seems to have uncovered this one, at this
  // request: unless the window manager's change at the same request turns
  // up (a frame's new shape is announced after its exposures), the game is
  // asked to repaint once the events are in.
  bool exposedByOthers = false;
  unsigned long exposedSerial = 0;
  bool changedNow = false;                    // the present in progress changed its geometry, shape or mapping
  Rect coveredBefore;                         // and what the window covered before it
  // The screen under the window shows its surface already, but for what is
  // drawn after (a frozen desktop with no compositor: a window without
  // background shows the screen as it was): placed afresh, only that is sent.
  bool screenShowsSurface = false;
  plat::Blocks repair;  // surface pixels to send again
  // A managed window takes a new size when the window manager gets to it:
  // what is sent before lands in the old size or is lost with it (and comes
  // back as an exposure to send again). A full-screen window's pixels wait
  // for the size, a moment at most (present.cpp): the request that asked
  // for it, 0 when none waits.
  unsigned long resizeSerial = 0;
  std::uint32_t resizeAskedAt = 0;
  int resizeWidth = 0, resizeHeight = 0;
  bool heldWhole = false;  // what waits is all of it
  // The last block put through shared memory (surface pixels) and its bands,
  // top to bottom: an exposure made before a band went needs none of its rows.
  Rect bandsBlock;
  std::vector<PutBand> bands;
  // A scrolling strip drawn since the last present (strips.cpp): its block of
  // the surface, where surface pixel (x, y) shows kept pixel (x + stripX,
  // y + stripY) of the rows on the server.
  Rect strip;
  int stripX = 0, stripY = 0;
  // While a managed window moves frame after frame, an override-redirect
  // twin shows its picture (twin.cpp): the geometry, shape and pixels above
  // are then the twin's, and the window itself shows nothing.
  ::Window twin = 0;
  bool twinShown = false;
  bool twinReturning = false;  // the window was asked to the twin's place
  std::uint32_t lastMoveAt = 0;
  std::uint32_t returnAskedAt = 0;
};

}  // namespace plat

namespace x11 {

struct Desktop : common::DesktopCore {
  Display* display = nullptr;
  int screen = 0;
  ::Window root = 0;
  Visual* visual = nullptr;  // the screen's: what the root window's pixels mean
  bool rootDirect = false;   // the root's pixels are 0x00RRGGBB in 32 bits
  // Our windows': 32-bit ARGB under a compositing manager, so that one that
  // ignores the bounding shape still shows the see-through pixels as such;
  // else the screen's visual.
  Visual* windowVisual = nullptr;
  int windowDepth = 0;
  Colormap windowColormap = 0;
  bool argb = false;
  // Our windows are managed: the window manager stacks them with the others
  // and gives them the keyboard. Else they are override-redirect, placed by
  // us alone, above every managed window; under XWayland the keyboard window
  // takes the keyboard for them.
  bool managed = true;
  // The window manager carries out our maps, moves and resizes, and copies
  // our shapes to its frames, in its own time: the exposures that come with
  // such a change (at the request of ours it was last seen with) are our
  // own doing too.
  unsigned long managerSerial = 0;
  int shapeEventBase = 0;
  bool directPixels = false;  // the window visual is [A]RGB in 32 bits: surfaces go out as they are
  bool shm = false;
  XRectangle monitor{};               // the primary monitor, X screen pixels
  int originX = 0, originY = 0;       // the work area's corner on the X screen
  int workWidth = 0, workHeight = 0;  // game pixels
  int scale = 1;                      // X screen pixels per game pixel, each way
  std::string iconName;
  ::Window helper = 0;        // unmapped: owns the clipboard
  ::Cursor cursor = 0;        // over our windows; 0 = the arrow
  bool focusRequest = false;  // focus must be given to `focus` once it is viewable
  // Until this tick another start of the game has asked it forward: it may
  // take the front even before the window manager has given it the focus.
  std::uint32_t forwardUntil = 0;
  bool raiseRequest = false;
  // Under XWayland, with override-redirect windows: the managed window that
  // takes the keyboard for them (keyboard_window.cpp), whether it has it, and
  // when it was last mapped anew to get it back.
  ::Window keyboard = 0;
  bool keyboardHeld = false;
  bool keyboardClaimed = false;
  std::uint32_t keyboardClaimedAt = 0;
  bool polled = false;  // the game has looked at the queue once
};

Desktop& TheDesktop();

// What a window context drew since last asked; asking clears it.
plat::Blocks TakeDrawn(plat::Dc* dc);

// Connection (connection.cpp)
bool OpenConnection(const char* displayName);  // false: no display
void CloseConnection();                        // at exit: windows, sound and the connection go
void CloseSound();                             // sound.cpp
Atom AtomNamed(const char* name);

// Presenting (present.cpp): sends every change of the game's windows to the server.
void PresentAll();
void DestroyXWindow(plat::Window* window);
void SendWhole(plat::Window* window);  // all that the X window shows, to the window that shows it
// An exposure of one of our windows: the server lost those pixels.
void OnExpose(const XExposeEvent& expose);
// A window of ours changed: pixels waiting for its new size may go.
void OnConfigure(const XConfigureEvent& configure);
// When a window's whole picture, held for its new size, is to go: 0 once
// the size came (or the wait is over), -1 when nothing is held.
int PixelsDueInMs(std::uint32_t now);

// Scrolling strips (strips.cpp). A strip's Blit: the rows of src it shows
// are kept on the server, and the window notes where they go.
void NoteStrip(plat::Dc* windowDc, int x, int y, int w, int h, const plat::Dc* src, int sx, int sy);
// Sends what the window's strip covers of `block` (surface pixels, inside
// what the X window shows) as a copy on the server, and the parts of one
// colour around it as fills. Returns how many parts are left to send as
// pixels, put in `rest` (at most four): `block` itself when none of it could go.
int SendFromStrip(plat::Window* window, const plat::Rect& block, plat::Rect* rest);
// Steps of a strip made by the server while the game sleeps (plat::QueueStripSteps).
bool QueueSteps(plat::Window* window, const plat::Rect& area, const plat::Dc* src, int sy, plat::Colour fill,
                std::uint32_t firstTick, std::uint32_t stepMs, const plat::StripStep* steps, int count);
void EndSteps();
// Ends them when this present is to send something of their window: the
// game's drawing or a repair shows what the surface holds, not a step.
void EndStepsBeforePresent();
bool StepsCut();  // a present ended them: the game must wake and catch up
bool StepsQueued();

// A band of rows in shared memory (shared_band.cpp), for the server to read
// or write directly. Its image names its segment by address: the band stays
// where it was made. False (no image) when the server has no MIT-SHM or
// cannot attach the segment, as a remote one: then the pixels go over the
// socket. Freeing it never waits for the server.
struct SharedBand {
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  SharedBand() = default;
  SharedBand(const SharedBand&) = delete;
  SharedBand& operator=(const SharedBand&) = delete;
};
bool MakeSharedBand(SharedBand* band, Visual* visual, int depth, int width, int rows);
void FreeSharedBand(SharedBand* band);

// The full-screen display (full_screen.cpp): whether a managed window covers
// the whole monitor, and telling the window manager that it is full screen
// or no longer.
bool CoversMonitor(const plat::Window* window);
void SetFullScreen(plat::Window* window, bool fullScreen);

// A game window on the root (popups.cpp), in screen pixels: our visual, no
// background for the server to paint, the game's cursor, these events.
::Window CreateXWindow(int x, int y, int width, int height, bool overrideRedirect, long events);

// The twin of a flying managed window (twin.cpp). The X window that shows
// the picture: the twin while it does, else the window itself.
::Window ShownXid(const plat::Window* window);
bool IsTwinOf(const plat::Window* window, ::Window xid);
// Moves what shows the window; a move soon after the last one hands the
// picture to the twin.
void MoveShown(plat::Window* window, int x, int y);
void ResizeShown(plat::Window* window, const plat::Rect& geometry);  // moves and resizes it
// The twin goes at once; the window is placed afresh by the next present.
void DropTwin(plat::Window* window);
void OnTwinConfigure(const XConfigureEvent& event);  // the window manager moved a window of ours
void TendTwins(std::uint32_t now);                   // moves stopped: the window takes the picture back
int TwinDueInMs(std::uint32_t now);                  // -1 when no twin shows

// A mapped window that shows nothing (clear_shape.cpp), and whether a shape
// the server reports, of a window or a frame, shows any of it.
void ClearShape(::Window xid);
bool ShapeShows(const XRectangle* rects, int count);

// Events (events.cpp): reads what the server has sent into the queue; never
// blocks. The socket is read only when the last wait saw data on it or Xlib
// wrote itself since (it may have read then): every wait watches the
// connection, so nothing is missed, and an idle frame makes no needless
// system call.
void ReadEvents();
// Sends the requests made since the last flush, if there are any: one send
// where it can, without the read Xlib's own flush makes.
void FlushRequests();
// Waits for the X connection, a signal or the deadline (ms from now); -1 = no limit.
void PollConnection(int timeoutMs);
bool HasWaitingMessage();  // a posted message, a quit, or a paint not yet sent
// Start-up draws before the game reads any event: a managed window just
// mapped is waited for (two seconds at most) and what its exposures ask for is
// sent, as the window manager maps it in its own time and what came before
// is lost.
void AwaitMapping();
int VirtualKeyOf(unsigned long keysym);

// Clipboard (clipboard.cpp)
void OnSelectionRequest(const XSelectionRequestEvent& request);
void OnSelectionClear();

// Services that need regular attention while waiting.
void ReapChildren();                          // links.cpp
void TendSound();                             // sound.cpp
bool PrepareNextSound();                      // makes one asked-for sound ready; false when none is left
int SoundDueInMs(std::uint32_t now);          // -1 when no sound needs tending
void TendCaret(std::uint32_t now);            // cursors.cpp; returns nothing, blinks
int CaretDueInMs(std::uint32_t now);          // -1 when no caret blinks
void PlaceCaret(const plat::Window* window);  // after the window's X placement changed
void InstallSignalHandlers();                 // signals.cpp
bool TakeSignal();                            // true once after SIGINT, SIGTERM or SIGHUP
int SignalFd();                               // readable when a signal arrived

// The keyboard under XWayland (keyboard_window.cpp): the window that takes it
// for our override-redirect windows, once the display is the game's; and a
// request to the compositor for it, when the player comes back to the game.
void OpenKeyboardWindow();
void ClaimKeyboard();

// Whether the game may raise its windows and take the keyboard focus now
// (events.cpp): while the keyboard is with one of them or with no one, as a
// program in the background cannot take the front from the one the player
// uses; always for override-redirect windows, which stay above every managed
// window whatever they do.
bool MayComeForward();

// The game's coordinates to the X screen's and back: the game's (0, 0) is
// the work area's corner, and a game pixel is scale x scale screen pixels.
inline int ToScreenX(int x) { return x * TheDesktop().scale + TheDesktop().originX; }
inline int ToScreenY(int y) { return y * TheDesktop().scale + TheDesktop().originY; }
inline int ToGameX(int x) { return common::ToGamePixels(x - TheDesktop().originX, TheDesktop().scale); }
inline int ToGameY(int y) { return common::ToGamePixels(y - TheDesktop().originY, TheDesktop().scale); }
inline plat::Rect ToScreen(const plat::Rect& r) {
  return {ToScreenX(r.left), ToScreenY(r.top), ToScreenX(r.right), ToScreenY(r.bottom)};
}

}  // namespace x11
