/*
 * Reads Display afresh on each call, so a kept result goes stale when the display changes.
 */
#include "game/net_target.h"

#include "state/display.h"
#include "state/windows.h"

NetTarget CurrentNetTarget() {
  if (Display.fullScreen == 1) return {Windows.ball, Display.netScreenX, Display.netScreenY};
  return {Windows.net, 0, 0};
}
