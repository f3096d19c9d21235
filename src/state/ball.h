// The ball in play. x is the square's left edge in screen x; h the height of
// its top edge above workBottom. Ticks are unsigned milliseconds.
#pragma once

#include <cstdint>

struct BallRecord {
  // Size and place on the screen
  int size = 0;                          // diameter = side of the ball window, px
  int radius = 0;                        // size / 2
  int windowX = 50, windowY = 400;       // top-left corner of the ball square this frame
  int prevWindowX = 0, prevWindowY = 0;  // the same before this frame's move
  // Flight: closed-form arc (vertical) and segment (horizontal)
  float x = 0, h = 0;                          // current left edge and height
  float vx = 0;                                // horizontal velocity of the last step, px/s
  float vy = 0;                                // vertical launch velocity of the current arc, px/s
  float vyNow = 0;                             // vertical speed indicator of the last step
  float vx0 = 0;                               // horizontal launch velocity of the current segment
  float x0 = 0, h0 = 0;                        // segment's start x, arc's start height
  std::uint32_t segmentTick = 0, arcTick = 0;  // start ticks of segment and arc
  float segmentSeconds = 0, arcSeconds = 0;    // elapsed seconds at the last step
  float stepSeconds = 0;                       // the elapsed time shared by this step's formulas
  int lastX = 0, lastH = 0;                    // position at the end of the previous step, truncated
  // Spin
  int spinFrame = 0;               // cell 0..11 of the ball strip shown
  float lastSpinX = 0;             // x at the last cell change
  std::uint32_t lastSpinTick = 0;  // tick of the last cell change
  float spinStep = 4.448333f;      // px travelled per cell change (compared truncated)
  // Flags and counters
  int backspin = 1;         // turns backwards from the throw until the first bounce
  int touched = 0;          // a wall or the rim was touched since the throw
  int bounceMute = 0;       // loud bounces play only while 0
  int atRest = 0;           // lies still; no flight steps
  int restRepaintSkip = 1;  // ignore one damage report of the resting ball's window
  int nearNet = 0;          // inside the box where rim contacts are tested
  int startedInHoop = 0;    // the flight began inside the hoop and has not left it: no basket
};
extern BallRecord Ball;
