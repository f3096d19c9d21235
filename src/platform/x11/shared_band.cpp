// Bands of rows in memory shared with the X server (MIT-SHM): the server
// reads or writes the pixels there itself, where over the socket they would
// be copied twice more on the way (tens of megabytes on a large screen).
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

constexpr int kShmAttach = 1;  // the extension's minor request number
int shmOpcode = 0;
bool attachFailed = false;
// Errors of other requests still on their way are no concern of ours: the
// game ignores them, as it always does.
int NoteAttachError(Display*, XErrorEvent* error) {
  if (error->request_code == shmOpcode && error->minor_code == kShmAttach) attachFailed = true;
  return 0;
}

}  // namespace

bool MakeSharedBand(SharedBand* band, Visual* visual, int depth, int width, int rows) {
  Desktop& desktop = TheDesktop();
  Display* display = desktop.display;
  if (band->image || !desktop.shm || width <= 0 || rows <= 0) return false;
  band->image =
      XShmCreateImage(display, visual, unsigned(depth), ZPixmap, nullptr, &band->segment, unsigned(width), unsigned(rows));
  if (!band->image) return false;
  band->segment.shmid = shmget(IPC_PRIVATE, std::size_t(band->image->bytes_per_line) * std::size_t(rows), IPC_CREAT | 0600);
  if (band->segment.shmid >= 0) {
    band->segment.shmaddr = band->image->data = static_cast<char*>(shmat(band->segment.shmid, nullptr, 0));
    if (band->segment.shmaddr != reinterpret_cast<char*>(-1)) {
      band->segment.readOnly = False;
      // A server on another machine (or one that may not see our memory)
      // refuses the segment with an error, not with XShmAttach's result.
      int firstEvent = 0, firstError = 0;
      XQueryExtension(display, "MIT-SHM", &shmOpcode, &firstEvent, &firstError);
      attachFailed = false;
      XErrorHandler before = XSetErrorHandler(NoteAttachError);
      bool attached = XShmAttach(display, &band->segment);
      XSync(display, False);  // the server holds it from here on
      XSetErrorHandler(before);
      attached = attached && !attachFailed;
      // Gone once both sides let go, even if this program dies meanwhile.
      shmctl(band->segment.shmid, IPC_RMID, nullptr);
      if (attached) return true;
      // It will not do any better later.
      desktop.shm = false;
      shmdt(band->segment.shmaddr);
    } else {
      shmctl(band->segment.shmid, IPC_RMID, nullptr);
    }
  }
  band->image->data = nullptr;
  XDestroyImage(band->image);
  band->image = nullptr;
  return false;
}

void FreeSharedBand(SharedBand* band) {
  if (!band->image) return;
  // The server lets go of the segment after the requests that use it: our
  // side may go at once, the pixels stay until then.
  XShmDetach(TheDesktop().display, &band->segment);
  shmdt(band->segment.shmaddr);
  band->image->data = nullptr;
  XDestroyImage(band->image);
  band->image = nullptr;
}

}  // namespace x11
