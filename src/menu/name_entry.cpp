/*
 * Edits a player's name and colour in a working copy held in Players, and writes them to that
 * player only on acceptance. OpenNameEntry must come first: it picks the player, fills the copy
 * and posts the focus message that creates the caret. Keys and characters change the copy and
 * return a NameEdit, which Apply turns into drawing, caret moves or leaving; drags change the
 * colour and draw at once. Accepting and cancelling both hand the screen back by switching Menu
 * flags. The name field and the sliders are composed on the same canvas, each from scratch.
 */
#include "menu/name_entry.h"

#include <cstring>
#include <string>

#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/menu.h"
#include "state/players.h"
#include "state/session.h"
#include "state/windows.h"

namespace {

constexpr int kWidth = 300, kHeight = 240;
constexpr RectButton kOkButton{108, 200, "OK", 141, 205};
constexpr int kCaretHeight = 22;
constexpr int kFieldWidth = 282, kFieldHeight = 36;
constexpr int kCaretLeft = 22, kCaretTop = 65;
constexpr int kSliderTop[3] = {120, 145, 170};  // red, green, blue
constexpr const char* kSliderLabel[3] = {"Red", "Green", "Blue"};
constexpr std::uint32_t kFocusDelayMs = 100;
constexpr std::uint32_t kCancelMs = 100;
constexpr std::uint32_t kPressMs = 200;

plat::Colour EditColour() { return {Players.editColour[0], Players.editColour[1], Players.editColour[2]}; }

// One fixed step per character: with a width of 12 and the cursor at 5 the caret stands at 22 + 60
// = 82.
void PlaceCaret() { plat::MoveCaret(kCaretLeft + Players.editCursor * Players.editCharWidth, kCaretTop); }

void DropCaret() {
  plat::ShowCaret(false);
  plat::DestroyCaret();
}

// Removes the character before the caret. In a full field the caret stands
// on the last character typed, so that one goes and the caret stays.
NameEdit DeleteBack() {
  // With 19 characters typed the cursor is at 18, on the last one: the first delete blanks index
  // 18, the next finds it blank and steps back to clear 17.
  if (Players.editCursor == kLastCursor && Players.editName[kLastCursor] != ' ') {
    Players.editName[kLastCursor] = ' ';
  } else if (Players.editCursor > 0) {
    --Players.editCursor;
    Players.editName[Players.editCursor] = ' ';
  }
  return NameEdit::Redraw;
}

// Where the entry goes back to: the names screen in a 2 PLAYER set-up,
// otherwise the one-player name prompt.
void ReopenCaller() {
  Menu.nameEntry = 0;
  if (Session.currentPlayer == 2 || Session.gameType == kTwoPlayer) {
    Menu.playerNames = 1;
  } else {
    Menu.namePrompt = 1;
  }
}

void AcceptName() {
  RequestMenuPaint();
  DrawRectButtonPressed(kOkButton);
  char* name = Session.currentPlayer == 2 ? Players.p2Name : Players.p1Name;
  int* colour = Session.currentPlayer == 2 ? Players.p2Colour : Players.p1Colour;
  // All 20 characters are copied, padding blanks included, so the target needs room for 21 with
  // the zero.
  std::memcpy(name, Players.editName, kNameLength);
  name[kNameLength] = '\0';
  std::memcpy(colour, Players.editColour, sizeof Players.editColour);
  // The flags change before the pause, so the paint posted above finds the caller's screen up.
  ReopenCaller();
  plat::SleepMs(kPressMs);
  DropCaret();
}

// Leaves the player's stored name and colour as they were; the working copy is simply refilled at
// the next opening.
void CancelEntry() {
  ReopenCaller();
  RequestMenuPaint();
  plat::SleepMs(kCancelMs);
  DropCaret();
}

void Apply(NameEdit edit) {
  switch (edit) {
    case NameEdit::Redraw:
      DrawNameField();
      PlaceCaret();
      break;
    case NameEdit::PlaceCaret: PlaceCaret(); break;
    case NameEdit::Accept: AcceptName(); break;
    case NameEdit::Cancel: CancelEntry(); break;
  }
}

void DragColour(int x, int y) {
  if (!StrictlyBetween(kTrackLeft, x, kTrackRight)) return;
  for (int i = 0; i < 3; ++i) {
    // The bands 120 to 142, 145 to 167 and 170 to 192 do not overlap, so one drag moves at most
    // one slider.
    if (!StrictlyBetween(kSliderTop[i], y, kSliderTop[i] + 22)) continue;
    // Stored first, because the sample and the name below are both drawn in the edited colour.
    // Pointer 70 gives 49 * 255 / 98 = 127 and puts the knob at 60.
    Players.editColour[i] = ColourAtSliderX(x);
    DrawSlider(kSliderX, kSliderTop[i], x - kSliderX);
    DrawNameColourBox();
    DrawNameField();
  }
}

void GainFocus() {
  // Losing the focus destroys the caret, so it is made anew on each gain. Its width must already
  // have been measured by OpenNameEntry.
  plat::CreateCaret(Windows.ball, Players.editCharWidth, kCaretHeight);
  PlaceCaret();
  plat::ShowCaret(true);
}

}  // namespace

// Backspace, Return and Escape change nothing here; they act when their character message arrives.
// Delete removes backwards, just as Backspace does.
NameEdit NameEntryKey(int virtualKey) {
  switch (virtualKey) {
    case plat::KeyDelete:
    case plat::KeyPageUp: return DeleteBack();
    case plat::KeyLeft:
      if (Players.editCursor > 0) --Players.editCursor;
      return NameEdit::PlaceCaret;
    case plat::KeyRight:
      if (Players.editCursor < kLastCursor) ++Players.editCursor;
      return NameEdit::PlaceCaret;
    default: return NameEdit::PlaceCaret;
  }
}

NameEdit NameEntryChar(std::uintptr_t code) {
  switch (code) {
    // Typed characters: these three share their codes with the keys.
    case plat::KeyBackspace: return DeleteBack();
    case plat::KeyReturn: return NameEdit::Accept;
    case plat::KeyEscape: return NameEdit::Cancel;
    // Code 0 would end the name early in memory and in the options file.
    case 0: return NameEdit::PlaceCaret;
    default: break;
  }
  // A name never holds a tilde: it is stored as a grave accent.
  const unsigned char stored = code == '~' ? '`' : static_cast<unsigned char>(code & 0xFF);
  // Overwrites in place. At index 18 the cursor stays, so further typing replaces that character
  // and index 19 keeps its blank.
  Players.editName[Players.editCursor] = static_cast<char>(stored);
  if (Players.editCursor < kLastCursor) ++Players.editCursor;
  return NameEdit::Redraw;
}

// Integer division rounds down. Drags reach x 22 to 118, which give 2 to 252.
int ColourAtSliderX(int x) { return (x - kTrackLeft) * 255 / kSliderTrackSpan; }

void OpenNameEntry(int player) {
  Menu.nameEntry = 1;
  RequestMenuPaint();
  Session.currentPlayer = player;
  std::memset(Players.editName, ' ', kNameLength);
  Players.editName[kNameLength] = '\0';
  const int* colour = player == 2 ? Players.p2Colour : Players.p1Colour;
  std::memcpy(Players.editColour, colour, sizeof Players.editColour);
  // DrawNameField selects no font itself and relies on this one being in the canvas; the width
  // measured next sizes the caret and its steps.
  plat::SelectFont(Art.canvasDC, Art.fontMenu);
  Players.editCharWidth = plat::AverageCharWidth(Art.fontMenu);
  Players.editCursor = 0;
  plat::SleepMs(kFocusDelayMs);
  plat::PostMsg(Windows.ball, plat::MsgSetFocus, 0, 0);
}

void DrawNameEntry() {
  MovePanel(kWidth, kHeight);
  DrawPanel(kWidth, kHeight);
  DrawMenuText(60, 20, kMenuBlack, "ENTER NEW NAME :");
  DrawNameField();
  DrawMenuText(60, 100, kMenuBlack, "CHOOSE A NAME COLOR :");
  for (int i = 0; i < 3; ++i) {
    DrawSlider(kSliderX, kSliderTop[i], SliderKnob(float(Players.editColour[i]), 0.0f, 255.0f));
    DrawMenuText(145, kSliderTop[i], kMenuBlack, kSliderLabel[i]);
  }
  DrawNameColourBox();
  DrawRectButton(kOkButton);
}

void DrawNameField() {
  // The fill reaches the innermost border line, 4 pixels in from each edge (282 - 4 = 278, 36 - 4
  // = 32), and the border is then drawn over its rim.
  plat::FillBox(Art.canvasDC, 4, 4, 278, 32, kMenuBlack);
  DrawBorderOnCanvas(0, 0, kFieldWidth, kFieldHeight);
  plat::SetTextColour(Art.canvasDC, EditColour());
  plat::DrawTextAt(Art.canvasDC, 12, 9, std::string(Players.editName, kNameLength));
  // Copying over a visible caret could leave traces of it, so it is hidden for the copy, and the
  // hide is paired with a show.
  plat::ShowCaret(false);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  // The field is 282 pixels wide with its border: copy no canvas column beyond.
  plat::Blit(dc, 8, 56, kFieldWidth, kFieldHeight, Art.canvasDC, 0, 0, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
  plat::ShowCaret(true);
}

void DrawNameColourBox() {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::FillBox(dc, 220, 120, 260, 190, EditColour());
  plat::ReleaseWindowDc(Windows.ball, dc);
}

bool HandleNameEntryMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgSetFocus: GainFocus(); return true;
    case plat::MsgKillFocus: DropCaret(); return true;
    case plat::MsgPaint:
      DrawNameEntry();
      FinishPaint();
      return true;
    case plat::MsgKeyDown: Apply(NameEntryKey(int(wParam))); return true;
    case plat::MsgChar: Apply(NameEntryChar(wParam)); return true;
    case plat::MsgMouseMove:
      if (!LeftButtonAlone(wParam)) return false;
      StoreClick(lParam);
      DragColour(Menu.clickX, Menu.clickY);
      return true;
    case plat::MsgLeftUp:
      StoreClick(lParam);
      // Only y is tested: a release at any x with y from 201 to 239 counts as OK.
      if (StrictlyBetween(200, Menu.clickY, 240)) AcceptName();
      return true;
    default: return false;
  }
}
