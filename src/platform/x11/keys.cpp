// X key symbols to the virtual-key codes the game knows.
#include <X11/keysym.h>

#include "platform/x11/x11_desktop.h"

namespace x11 {

// Turns one X keysym into the game's virtual-key number, or 0 when it has no entry. Consecutive
// runs (letters, digits, function keys) are computed as an offset from the run's first keysym; the
// switch takes the rest one by one. Left and right modifiers share a number, as do the keypad's
// navigation keys and the main ones, so a caller cannot tell them apart.
int VirtualKeyOf(unsigned long keysym) {
  // Both letter cases give the capital's code, so Shift and Caps Lock make no difference: XK_c and
  // XK_C are both 67.
  if (keysym >= XK_a && keysym <= XK_z) return int(keysym - XK_a) + 'A';
  if (keysym >= XK_A && keysym <= XK_Z) return int(keysym - XK_A) + 'A';
  if (keysym >= XK_0 && keysym <= XK_9) return int(keysym - XK_0) + '0';
  // Keypad digits stay distinct from the main row: keypad 5 gives 101, plain 5 gives 53.
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return int(keysym - XK_KP_0) + 96;
  if (keysym >= XK_F1 && keysym <= XK_F24) return int(keysym - XK_F1) + 112;
  switch (keysym) {
    case XK_BackSpace: return plat::KeyBackspace;
    case XK_Tab: return 9;
    case XK_Return:
    case XK_KP_Enter: return plat::KeyReturn;
    case XK_Shift_L:
    case XK_Shift_R: return 16;
    case XK_Control_L:
    case XK_Control_R: return 17;
    case XK_Alt_L:
    case XK_Alt_R: return 18;
    case XK_Pause: return 19;
    case XK_Caps_Lock: return 20;
    case XK_Escape: return plat::KeyEscape;
    case XK_space: return 32;
    case XK_Prior:
    case XK_KP_Prior: return plat::KeyPageUp;
    case XK_Next:
    case XK_KP_Next: return 34;
    case XK_End:
    case XK_KP_End: return 35;
    case XK_Home:
    case XK_KP_Home: return 36;
    case XK_Left:
    case XK_KP_Left: return plat::KeyLeft;
    case XK_Up:
    case XK_KP_Up: return 38;
    case XK_Right:
    case XK_KP_Right: return plat::KeyRight;
    case XK_Down:
    case XK_KP_Down: return 40;
    case XK_Insert:
    case XK_KP_Insert: return 45;
    case XK_Delete:
    case XK_KP_Delete: return plat::KeyDelete;
    case XK_KP_Multiply: return 106;
    case XK_KP_Add: return 107;
    case XK_KP_Subtract: return plat::KeyKeypadMinus;
    case XK_KP_Decimal: return 110;
    case XK_KP_Divide: return 111;
    // Only these unshifted symbols are listed; XK_colon, for one, ends at 0.
    case XK_semicolon: return 186;
    case XK_equal: return 187;
    case XK_comma: return 188;
    case XK_minus: return 189;
    case XK_period: return 190;
    case XK_slash: return 191;
    default: return 0;
  }
}

}  // namespace x11
