// The program's icon for the desktop's menus and the Windows shell: the
// game's basketball, drawn afresh at each size so that every size is sharp.
#pragma once

#include <cstdint>
#include <vector>

namespace res {

struct IconImage {
  int size = 0;                    // width and height
  std::vector<std::uint8_t> rgba;  // rows top first, straight (not premultiplied) alpha
};

// The sizes the desktops look for: the hicolor theme's and the Windows icon's.
constexpr int kLinuxIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kWindowsIconSizes[] = {16, 24, 32, 48, 64, 256};

// The ball at size x size with a soft edge. From 24 pixels on it is the
// game's own lit ball; at 16 the seams would blur into the leather, so a
// simpler, bolder drawing stands in.
IconImage MakeAppIcon(int size);

}  // namespace res
