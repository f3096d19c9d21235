#include "app/hide_key.h"

#include "app/display_modes.h"
#include "platform/window.h"
#include "state/display.h"
#include "state/settings.h"
#include "state/throw.h"
#include "state/windows.h"

bool IsHideKey(char ch, char hideKey) {
  // Single 8-bit characters; only the letters have another case.
  const unsigned char c = static_cast<unsigned char>(ch);
  const unsigned char key = static_cast<unsigned char>(hideKey);
  if (c == key) return true;
  if (c >= 'a' && c <= 'z' && c - 32 == key) return true;
  if (c >= 'A' && c <= 'Z' && c + 32 == key) return true;
  return false;
}

void ToggleHidden(char ch) {
  if (!IsHideKey(ch, Settings.hideKey)) return;
  if (Display.hidden == 1) {
    Display.hidden = 0;
    ResumePlay();
    return;
  }
  // A one-pixel window keeps the keyboard focus, so the same key brings the
  // game back.
  plat::MovePopup(Windows.ball, 0, 0, 1, 1);
  plat::ShowPopup(Windows.net, false);
  Display.hidden = 1;
  // A drag ends here; the ball is served anew when the game comes back.
  Throw.dragging = 0;
  // Nothing is painted while hidden; a pending region would only bring the
  // paint request back on every pass of the idle loop.
  plat::ValidatePopup(Windows.ball);
}
