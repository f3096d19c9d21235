/*
 * Shows the high-score lists as a credit roll and handles the clicks on the view. DrawHighScores
 * paints the frame, ovals and buttons into the window, while BuildListPicture draws the chosen
 * list into Art.canvasDC. RollHighScores then copies a strip of that canvas to the window, one
 * step a call, so the canvas must be built before rolling. Menu.rollRows and Menu.rollOffset hold
 * the position of the roll and go back to zero when a list starts anew.
 */
#include "menu/high_score_view.h"

#include "art/art.h"
#include "game/web_site.h"
#include "menu/confirm_boxes.h"
#include "menu/menu_framework.h"
#include "menu/menu_text.h"
#include "menu/score_transfer.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/court.h"
#include "state/high_scores.h"
#include "state/menu.h"
#include "state/windows.h"
#include "storage/high_score_file.h"

namespace {

constexpr int kWidth = 500, kHeight = 400;
constexpr int kCanvasSize = 500;
constexpr int kOvalWidth = 100, kOvalHeight = 70, kOvalY = 20;
constexpr int kOvalX[3] = {50, 200, 350};
constexpr int kBottomY = 360;
// The bottom row's buttons, on the view's own button picture.
constexpr RectButton kOkButton{61, kBottomY, "OK", 94, 367};
constexpr RectButton kResetButton{207, kBottomY, "Reset", 230, 367};
constexpr RectButton kTransferButton{353, kBottomY, "Transfer", 362, 367};
constexpr int kConfirmX = 150, kConfirmY = 160;
// The roll strip: its bottom row is window row 349; at most 150 rows grow.
constexpr int kStripLeft = 5, kStripWidth = 490, kStripBottom = 350, kStripRows = 150;
// The tenth row starts at 40 + 40 * 9 = 400 and its 40-pixel place ends at 440, so by offset 450
// the whole list has left the strip at the top.
constexpr int kLastOffset = 450;
constexpr int kScoreLeft = 385;                   // the scores and times start here
constexpr plat::Colour kOvalIdle{100, 100, 100};  // the categories not shown
constexpr plat::Colour kHeading{176, 30, 55};
constexpr std::uint32_t kPressMs = 200;

// The two caption lines of each category's oval.
// The two caption lines of an oval stand 10 pixels apart: at 14 pixels
// their capitals leave a clear row between them in every build.
constexpr int kOvalCaptionHeight = 14;
constexpr PanelText kOvalCaptions[3][2] = {
    {{78, 40, kOvalIdle, "2 Min"}, {78, 50, kOvalIdle, "Clock"}},
    {{228, 40, kOvalIdle, "Game"}, {228, 50, kOvalIdle, "To 21"}},
    {{375, 40, kOvalIdle, "Shots"}, {371, 50, kOvalIdle, "in Row"}},
};

struct CategoryHeading {
  int x;
  const char* text;
};
constexpr CategoryHeading kHeadings[3] = {
    {150, "Buttons at top change category"},
    {125, "Only Standard Games Record High Scores"},
    {100, "Don't forget to Transfer high scores to website"},
};

struct Star {
  int x, y;
  plat::Colour colour;
};
constexpr Star kStars[] = {
    {10, 10, {200, 200, 255}},   {60, 20, {150, 150, 255}},   {20, 80, {150, 200, 255}},   {150, 10, {150, 150, 255}},
    {300, 60, {155, 155, 255}},  {470, 60, {150, 150, 255}},  {400, 10, {125, 125, 255}},  {450, 20, {200, 200, 255}},
    {10, 380, {150, 150, 255}},  {50, 390, {125, 125, 255}},  {100, 385, {200, 200, 255}}, {410, 380, {150, 150, 255}},
    {450, 390, {125, 125, 255}}, {470, 385, {200, 200, 255}},
};

// Any category other than 2 and 3 gets the clock list. That covers the moment when RollHighScores
// draws with category 4 before wrapping.
const HighScoreEntry* TableOf(int category) {
  if (category == 2) return HighScores.to21;
  if (category == 3) return HighScores.inRow;
  return HighScores.clock;
}

// The heading and the ten rows of the current category into the canvas.
void BuildListPicture() {
  const int category = Menu.highScoreCategory;
  // Categories count from 1 and the array from 0; a category outside 1 to 3 uses the first
  // heading, which keeps the index in range.
  const CategoryHeading& heading = kHeadings[(category >= 1 && category <= 3 ? category : 1) - 1];
  plat::SetTextColour(Art.canvasDC, kHeading);
  plat::SelectFont(Art.canvasDC, Art.fontMedium);
  plat::DrawTextAt(Art.canvasDC, heading.x, 0, heading.text);
  plat::SelectFont(Art.canvasDC, Art.fontLarge);
  const HighScoreEntry* table = TableOf(category);
  for (int i = 0; i < kHighScoreEntries; ++i) {
    const HighScoreEntry& entry = table[i];
    const int y = 40 + 40 * i;
    plat::SetTextColour(Art.canvasDC, {entry.colour[0], entry.colour[1], entry.colour[2]});
    // A long name is set narrower rather than run into the score.
    DrawTextWithin(Art.canvasDC, Art.fontLarge, 10, y, entry.name, kScoreLeft);
    // The GAME TO 21 score is a time in seconds and is drawn as minutes and seconds; the other two
    // lists show the plain number.
    if (category == 2) {
      for (const RowPiece& piece : GameTo21TimePieces(entry.score))
        plat::DrawTextAt(Art.canvasDC, piece.x, y, piece.text);
    } else {
      plat::DrawTextAt(Art.canvasDC, 390, y, std::to_string(entry.score));
    }
  }
}

void ChooseCategory(int category) {
  Menu.highScoreCategory = category;
  // Without this the new list would appear in the middle of the old one's roll.
  Menu.rollRows = Menu.rollOffset = 0;
  RequestMenuPaint();
}

void ClickOk() {
  Menu.mainMenu = 1;
  Menu.highScores = 0;
  RequestMenuPaint();
  DrawButton(Art.buttonRect2, kOkButton, true);
  plat::SleepMs(kPressMs);
}

void ClickTransfer() {
  RequestMenuPaint();
  DrawButton(Art.buttonRect2, kTransferButton, true);
  plat::SleepMs(kPressMs);
  BuildTransferText(Windows.ball);
  plat::OpenLink(std::string(WebSiteAddress) + "/Transfer.htm");
}

void ClickHighScores(int x, int y) {
  // While the confirm box is up it takes the click alone: the first area resets the scores, the
  // second only closes the box, and the return keeps clicks elsewhere from reaching the ovals and
  // buttons beneath.
  if (Menu.resetConfirm == 1) {
    if (StrictlyBetween(200, y, 230) && StrictlyBetween(160, x, 240)) {
      Menu.resetConfirm = 0;
      RequestMenuPaint();
      // The defaults are written before the load, so the tables in memory are refreshed from the
      // reset scores.
      WriteDefaultHighScores();
      LoadHighScores();
    }
    if (StrictlyBetween(200, y, 230) && StrictlyBetween(255, x, 340)) {
      Menu.resetConfirm = 0;
      RequestMenuPaint();
    }
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (StrictlyBetween(kOvalY, y, 90) && StrictlyBetween(kOvalX[i], x, kOvalX[i] + kOvalWidth)) ChooseCategory(i + 1);
  }
  if (StrictlyBetween(360, y, 390) && StrictlyBetween(61, x, 146)) ClickOk();
  if (StrictlyBetween(360, y, 390) && StrictlyBetween(207, x, 292)) {
    // The flag makes a later paint draw the box again, since DrawHighScores covers the whole
    // window.
    Menu.resetConfirm = 1;
    RequestMenuPaint();
    DrawConfirmBox(kConfirmX, kConfirmY);
  }
  if (StrictlyBetween(360, y, 390) && StrictlyBetween(353, x, 438)) ClickTransfer();
}

}  // namespace

// Splits the time into pieces that carry their own x, so their order in the vector does not
// matter. For 754 seconds s is 34 and m is 12, which gives "34" at 430, ":" at 415 and "12" at
// 385.
std::vector<RowPiece> GameTo21TimePieces(int seconds) {
  const int s = seconds % 60, m = seconds / 60;
  std::vector<RowPiece> pieces;
  if (s == 0) {
    pieces.push_back({430, "00"});
  } else if (s <= 9) {
    // A single digit needs its own zero, and placing both separately keeps the columns fixed.
    pieces.push_back({430, "0"});
    pieces.push_back({445, std::to_string(s)});
  } else {
    pieces.push_back({430, std::to_string(s)});
  }
  pieces.push_back({415, ":"});
  // One-digit minutes start 15 pixels further right, so they stay next to the colon.
  pieces.push_back({m < 10 ? 400 : 385, std::to_string(m)});
  return pieces;
}

void DrawHighScores() {
  // 250 and 200 are half the view's width and height, which centres it in the work area.
  plat::MovePopup(Windows.ball, Court.workRight / 2 - 250, Court.workBottom / 2 - 200, kWidth, kHeight);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::FillBox(dc, 0, 0, kWidth, kHeight, kMenuBlack);
  plat::ReleaseWindowDc(Windows.ball, dc);
  plat::FillBox(Art.canvasDC, 0, 0, kCanvasSize, kCanvasSize, kMenuBlack);
  DrawBorder(0, 0, kWidth, kHeight);
  for (int i = 0; i < 3; ++i) {
    // The oval picture holds two states side by side; the one for the shown category starts at x
    // 100.
    const int source = Menu.highScoreCategory == i + 1 ? kOvalWidth : 0;
    DrawPicture(kOvalX[i], kOvalY, kOvalWidth, kOvalHeight, Art.buttonOval, source, 0, plat::Rop::Copy);
  }
  for (const auto& lines : kOvalCaptions) {
    for (const PanelText& line : lines) DrawCaption(line.x, line.y, line.colour, line.text, kOvalCaptionHeight);
  }
  for (const RectButton& button : {kOkButton, kResetButton, kTransferButton})
    DrawButton(Art.buttonRect2, button, false);
  DrawPicture(85, 100, 330, 90, HighScoreHeading(), 0, 0, plat::Rop::Copy);
  const int category = Menu.highScoreCategory;
  if (category >= 1 && category <= 3) {
    // The shown category's captions are drawn a second time over the idle ones, in the button
    // caption colour.
    for (const PanelText& line : kOvalCaptions[category - 1])
      DrawCaption(line.x, line.y, kButtonCaption, line.text, kOvalCaptionHeight);
  }
  BuildListPicture();
  DrawStars();
}

void RollHighScores() {
  // The strip grows upward from its fixed bottom: at 100 rows it covers window rows 250 to 349
  // with canvas rows 0 to 99.
  ++Menu.rollRows;
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  plat::Blit(dc, kStripLeft, kStripBottom - Menu.rollRows, kStripWidth, Menu.rollRows, Art.canvasDC, kStripLeft,
             Menu.rollOffset, plat::Rop::Copy);
  plat::ReleaseWindowDc(Windows.ball, dc);
  // The cap comes after the copy, so the next call's increment passes 150 again. That keeps
  // rollScrolling at 1 and moves the source down one canvas row per step.
  if (Menu.rollRows > kStripRows) {
    Menu.rollRows = kStripRows;
    Menu.rollScrolling = 1;
  } else {
    Menu.rollScrolling = 0;
  }
  if (Menu.rollScrolling == 1) ++Menu.rollOffset;
  if (Menu.rollOffset > kLastOffset) {
    Menu.rollOffset = Menu.rollRows = Menu.rollScrolling = 0;
    ++Menu.highScoreCategory;
    DrawHighScores();
    // Category 4 is past the last list, so the roll wraps to 1 and the view is drawn again with
    // the first oval lit.
    if (Menu.highScoreCategory >= 4) {
      Menu.highScoreCategory = 1;
      DrawHighScores();
    }
  }
}

void DrawStars() {
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  for (const Star& star : kStars) plat::PutPixel(dc, star.x, star.y, star.colour);
  plat::ReleaseWindowDc(Windows.ball, dc);
}

bool HandleHighScoreMessage(std::uint32_t message, std::uintptr_t, std::intptr_t lParam) {
  switch (message) {
    case plat::MsgPaint:
      FinishPaint();
      DrawHighScores();
      // The repaint has blacked out the strip, so the roll starts from the bottom again.
      Menu.rollRows = Menu.rollOffset = 0;
      if (Menu.resetConfirm == 1) DrawConfirmBox(kConfirmX, kConfirmY);
      return true;
    case plat::MsgLeftUp:
      StoreClick(lParam);
      ClickHighScores(Menu.clickX, Menu.clickY);
      return true;
    default: return false;
  }
}
