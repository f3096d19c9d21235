// Writing Xlib's buffered requests to the socket without the read XFlush
// makes after it: after a quiet wait that read finds nothing, and what the
// server sends later wakes the next poll() instead. Alone in its file:
// Xlib's internal header defines min and max as macros.
#include <X11/Xlib-xcb.h>

#include "platform/x11/x11_desktop.h"

// Last, after every C++ header.
#include <X11/Xlibint.h>

namespace x11 {

bool SendRequests(Display* display) {
  // The library's write waits for the socket to take the data, and reads
  // whatever has come in by then into its own queue, where poll() cannot
  // see it: the caller must then look at the queue.
  xcb_connection_t* connection = XGetXCBConnection(display);
  std::uint64_t readBefore = xcb_total_read(connection);
  LockDisplay(display);
  _XSend(display, nullptr, 0);
  UnlockDisplay(display);
  return xcb_total_read(connection) != readBefore;
}

}  // namespace x11
