// The drag that becomes a throw: the last five samples, newest first.
#pragma once

#include <cstdint>

struct ThrowRecord {
  int dragging = 0;                // flag: the ball is held
  int histX[5] = {};               // ball window left at the last five samples
  int histY[5] = {};               // ball window top at the same samples
  std::uint32_t histTime[5] = {};  // tick of the same samples
  int grabOffset = 0;              // cursor is this far right of and below the window corner
  int releaseX = 0;                // cursor x at release
  int releaseH = 0;                // cursor height above workBottom at release
};
extern ThrowRecord Throw;
