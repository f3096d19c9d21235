// The one record of the Windows backend's state.
#include "platform/win32/win32_desktop.h"

namespace win32 {

Desktop& TheDesktop() {
  static Desktop desktop;
  return desktop;
}

}  // namespace win32
