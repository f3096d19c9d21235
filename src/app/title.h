// The title screen.
#pragma once

// The title picture over the desktop in the middle of the work area, with the
// version. While the title is the current screen this enters menu mode.
void ShowTitle();
