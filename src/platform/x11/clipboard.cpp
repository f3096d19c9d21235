// The clipboard: we own the CLIPBOARD selection and hand the text to whoever
// asks, as UTF-8 or as Latin-1.
#include <X11/Xatom.h>

#include "platform/services.h"
#include "platform/x11/x11_desktop.h"

namespace x11 {

namespace {

// One copy shared by the setter, the request handler and the clear handler; empty until text is
// set.
std::string& ClipboardText() {
  static std::string text;  // Latin-1
  return text;
}

std::string Utf8Of(const std::string& latin1) {
  std::string utf8;
  // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and pass the
  // ASCII test below.
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      utf8 += char(c);
    } else {
      // Latin-1 from 0x80 up always takes two bytes: 0xE9 gives 0xC3 (0xC0 | 3), then 0xA9 (0x80 |
      // 0x29).
      utf8 += char(0xC0 | (c >> 6));
      utf8 += char(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

}  // namespace

// Writes the text into a property on the requestor's window, then sends a SelectionNotify naming
// it. Every request gets a reply; property None in it means refused.
void OnSelectionRequest(const XSelectionRequestEvent& request) {
  Desktop& desktop = TheDesktop();
  Display* display = desktop.display;
  XSelectionEvent reply{};
  reply.type = SelectionNotify;
  reply.display = display;
  reply.requestor = request.requestor;
  reply.selection = request.selection;
  reply.target = request.target;
  reply.time = request.time;
  // Old clients name no property: the target's name is the one to use.
  Atom property = request.property != None ? request.property : request.target;
  reply.property = property;
  Atom utf8 = AtomNamed("UTF8_STRING");
  const std::string& text = ClipboardText();
  if (request.selection != AtomNamed("CLIPBOARD")) {
    reply.property = None;
  } else if (request.target == AtomNamed("TARGETS")) {
    // Xlib takes format 32 data as an array of longs, which Atom matches, even where a long has 64
    // bits. The count passed below must match this list.
    Atom targets[] = {AtomNamed("TARGETS"), utf8, AtomNamed("TEXT"), XA_STRING};
    XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(targets), 4);
  } else if (request.target == utf8) {
    std::string converted = Utf8Of(text);
    XChangeProperty(display, request.requestor, property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(converted.data()), int(converted.size()));
  } else if (request.target == XA_STRING || request.target == AtomNamed("TEXT")) {
    // TEXT leaves the encoding to the owner, so the property's type says STRING, which is Latin-1:
    // the stored bytes go out unconverted.
    XChangeProperty(display, request.requestor, property, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  } else {
    reply.property = None;
  }
  // Sent after the property is written, since the requestor reads it on this event.
  XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
  XFlush(display);
}

// Another client has taken the selection, so the text is no longer ours to serve.
void OnSelectionClear() { ClipboardText().clear(); }

}  // namespace x11

namespace plat {

// Without a connection the text is dropped, not kept for later.
void SetClipboardText(const std::string& text) {
  x11::Desktop& desktop = x11::TheDesktop();
  if (!desktop.display) return;
  x11::ClipboardText() = text;
  XSetSelectionOwner(desktop.display, x11::AtomNamed("CLIPBOARD"), desktop.helper, CurrentTime);
  XFlush(desktop.display);
}

}  // namespace plat
