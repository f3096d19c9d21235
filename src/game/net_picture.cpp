/*
 * Picks the net picture's window and offset; any fullScreen but 1 means the net window.
 */
#include "game/net_picture.h"

#include "state/display.h"
#include "state/windows.h"

NetPictureTarget CurrentNetPicture() {
  if (Display.fullScreen == 1) return {Windows.ball, Display.netScreenX, Display.netScreenY};
  return {Windows.net, 0, 0};
}
