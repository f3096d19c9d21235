// The net picture with its mask, over whatever lies under it.
#pragma once

// Desktop display: into the net window at (0, 0). Full-screen display: into
// the ball window at the net's screen place.
void DrawNetPicture();
