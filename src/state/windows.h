// The game's two top-level windows.
#pragma once

#include "platform/draw.h"
#include "platform/window.h"

struct WindowsRecord {
  plat::Window* ball = nullptr;  // ball in play, the title and every menu panel
  plat::Window* net = nullptr;   // net picture, wind gauge and scoreboard (desktop display)
  plat::Dc* dc = nullptr;        // scratch: a drawing routine's window context, released before it returns
};
extern WindowsRecord Windows;
