// The work area, the net and the shot zone. Screen pixels; heights count
// upwards from workBottom.
#pragma once

struct CourtRecord {
  int workRight = 0;        // right edge of the work area, screen x
  int workBottom = 0;       // bottom edge of the work area, screen y
  int netWidth = 0;         // width of the net picture and window (162)
  int netHeight = 0;        // height of the net picture (372)
  int netBase = 300;        // height of the net picture's bottom edge (NET HEIGHT)
  int zoneX = 0;            // shot zone's right line, screen x
  int zoneTopY = 0;         // shot zone's top line, screen y
  int threePointX = 0;      // three-point line, screen x (zoneX - 150)
  int rimPoint[4][2] = {};  // (screen x, height) of 1 front rim, 2 back rim, 3 backboard corner; 0 unused
  float zoneDefault = 0, zoneSlider = 0, zoneMax = 0, zoneMin = 0;              // SHOT ZONE setting
  float netBaseDefault = 0, netBaseSlider = 0, netBaseMax = 0, netBaseMin = 0;  // NET HEIGHT setting
};
extern CourtRecord Court;
