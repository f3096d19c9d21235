// How play is shown: the desktop display or the full-screen display.
#pragma once

#include <cstdint>

struct DisplayRecord {
  int fullScreen = 0;               // flag: background picture or frozen desktop in force
  int hidden = 0;                   // flag: hidden by the hide key, no game frames run
  int netRepairPending = 0;         // flag: the damaged net window is shrunk, waiting to be put back
  std::uint32_t netRepairTick = 0;  // tick at which the net window was shrunk
  int netRepairDelay = 80;          // ms the net window stays shrunk
  int netScreenX = 0;               // full-screen: screen x of the net picture
  int netScreenY = 0;               // full-screen: screen y of the net picture
};
extern DisplayRecord Display;
