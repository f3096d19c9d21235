// The drawing objects of record Art: made once at start-up, rebuilt when the
// ball's size or kind changes, released with the ball window.
#pragma once

#include "platform/draw.h"

// Called by start-up before LoadArt: the basketball strip in
// Art.ballStripDC and the ball sprite (cell 0 and the mask cell).
void BuildBallSprite();
// Called by start-up: the buffers, the marker strips, every picture the
// menus and the net use, and the picture file BACK.BMP. The pictures only
// menus show come while the game waits idle, or when first asked for below.
void LoadArt();
// The strip of ball kind 1..8 (null for another kind) and the high-score
// heading, made now if LoadArt left them to idle time and it has not made
// them yet; Art keeps them.
const plat::Bitmap* KindStrip(int kind);
const plat::Bitmap* HighScoreHeading();
// Leaves the kind strips and the heading to idle time (again, after a change
// of scale): they are made at the drawing scale when next needed.
void MakeMenuPicturesWhenIdle();
// Called when the ball size (Physics.ballSizeWanted) or Settings.ballKind
// changed: stretches the kind's strip to the wanted size, rebuilds the
// sprite and sets Ball.size, Ball.radius and Throw.grabOffset.
void RebuildBallImages();
// Called when the drawing scale changed (MsgScaleChanged): every object
// above at the new scale, the same size in game pixels; the pictures made
// anew, the buffers keeping what they held.
void RescaleArt();
// Called when the ball window is destroyed: frees everything above and the
// fonts.
void ReleaseArt();

// Side of the ball-sized buffers (the BALL SIZE maximum): the largest ball
// needs no new ones.
int MaxBallSize();

// The strip of a ball kind: "BALLS" for 0 and for any value outside 1..8.
const char* BallStripName(int ballKind);
