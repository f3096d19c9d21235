/*
 * Reports a failed save on standard error first and then, when the ball window and its context can
 * be had, on that window too, so the report does not depend on a window being there.
 */
#include "storage/file_error_message.h"

#include <cstdio>
#include <string>

#include "platform/draw.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/windows.h"

namespace {

constexpr int kTextX = 5, kTextY = 10;
// The light box under the text keeps it legible on any desktop, a black one too.
constexpr int kMargin = 2;
constexpr plat::Colour kBoxColour{255, 255, 225};

}  // namespace

void ReportUnsavedFile(const char* fileName) {
  std::fprintf(stderr, "dunkadoo: could not save %s in %s\n", fileName, plat::DataFolderName().c_str());
}

void ShowFileErrorMessage(const char* fileName) {
  ReportUnsavedFile(fileName);
  if (Windows.ball == nullptr) return;
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  if (dc == nullptr) return;
  const char* text = "Could not open File";
  // The null font selected here is also the one the box is measured with, so box and text agree;
  // the previous font goes back before the context is released.
  plat::Font* previous = plat::SelectFont(dc, nullptr);
  plat::FillBox(dc, kTextX - kMargin, kTextY - kMargin, kTextX + plat::TextWidth(nullptr, text) + kMargin,
                kTextY + plat::LineHeight(nullptr) + kMargin, kBoxColour);
  plat::SetTextColour(dc, plat::Colour{0, 0, 0});
  plat::DrawTextAt(dc, kTextX, kTextY, text);
  plat::SelectFont(dc, previous);
  plat::ReleaseWindowDc(Windows.ball, dc);
}
