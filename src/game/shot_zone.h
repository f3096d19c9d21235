// The shot zone: where a release must be for a basket to count, and the
// lines that show it.
#pragma once

// Points a basket earns for the release at Throw.releaseX, Throw.releaseH:
// 3 left of the three-point line, 2 between it and the right line, 0 above
// or right of the zone.
int PointsForRelease();
// 1 while the ball window's corner lies inside the zone (arms a shot in the
// streak games), else 0.
int BallInZone();
// While the ball is held: the zone lines that pass under the ball, drawn into
// its composition after the ball and before it is shown.
void DrawZoneMarkers();
// The three zone lines on the full-screen background.
void PaintZone();
// Sets the zone from the SHOT ZONE slider value: the right line at the value,
// the top edge raised in proportion (370 pixels above the bottom at the
// default), never above the work area, and the three-point line 150 pixels
// left of the right line.
void PlaceShotZone(float slider);
// Makes the zone's right line 550 pixels left of the work area's right edge
// the SHOT ZONE default, and places the zone there.
void PlaceDefaultShotZone();
// The SHOT ZONE slider keeps the right line this many pixels or more from
// either edge of the work area.
constexpr int kZoneEdgeMargin = 300;
