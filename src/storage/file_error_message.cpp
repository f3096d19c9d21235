#include "storage/file_error_message.h"

#include "platform/draw.h"
#include "platform/window.h"
#include "state/windows.h"

void ShowFileErrorMessage() {
  if (Windows.ball == nullptr) return;
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  if (dc == nullptr) return;
  plat::Font* previous = plat::SelectFont(dc, nullptr);
  plat::SetTextColour(dc, plat::Colour{0, 0, 0});
  plat::DrawTextAt(dc, 5, 10, "Could not open File");
  plat::SelectFont(dc, previous);
  plat::ReleaseWindowDc(Windows.ball, dc);
}
