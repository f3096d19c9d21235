// The score transfer text, the internet links, and the help menu and pages.
#include <gtest/gtest.h>

#include <cstring>

#include "game/web_site.h"
#include "menu/help_page_texts.h"
#include "menu/internet_menu.h"
#include "menu/score_transfer.h"
#include "menu_fixture.h"
#include "state/high_scores.h"
#include "storage/high_score_defaults.h"

namespace {

using menu_test::MenuFixture;

// Checks the text that the score transfer puts on the clipboard, then drives the internet and help
// menus with simulated clicks and pointer moves. The helper here adds an offset to every byte,
// wrapping at 256, so the tests can build the shifted names and digits themselves and compare them
// with the real text. The menu tests open a screen through its flag in Menu, click, and then read
// the flags, the opened links, the clipboard or the cursor name.
std::string Shifted(const std::string& text, unsigned char offset) {
  std::string out = text;
  for (char& c : out) c = char((static_cast<unsigned char>(c) + offset) & 0xFF);
  return out;
}

TEST(ScoreTransfer, FieldsInOrderWithDefaultLeaderScoresReplaced) {
  // Where the two numbers are equal, the score goes out as a fixed one: 41 becomes 00000 and 56
  // becomes 00600. 123456 differs from its 9, so it is sent itself, cut to its last five digits,
  // 23456. An empty name goes out as a plain, unshifted dot.
  const TransferLeader leaders[3] = {{"Ann", 41, 41}, {"", 56, 56}, {"Bo", 123456, 9}};
  const std::string noise = "ABCDEFGHIJKLM";
  const std::string expected = "&QZT211" + noise + Shifted("Ann", kTransferNameOffset) + "~" +
                               Shifted("00000", kTransferDigitOffset) + "~" + ".~" +
                               Shifted("00600", kTransferDigitOffset) + "~" + Shifted("Bo", kTransferNameOffset) + "~" +
                               Shifted("23456", kTransferDigitOffset) + "~....STEP 2 Done.";
  EXPECT_EQ(TransferText(leaders, noise), expected);
}

TEST(ScoreTransfer, OffsetsNeverTurnAPrintableNameIntoASeparatorOrAnEnd) {
  for (int c = 32; c <= 126; ++c) {
    // The sum wraps at 256, so an ill-chosen offset could land on 0, which would end the text
    // early, or on the ~ that closes each field.
    const unsigned char sent = static_cast<unsigned char>(c + kTransferNameOffset);
    EXPECT_NE(sent, '~') << c;
    EXPECT_NE(sent, 0) << c;
  }
  for (char d = '0'; d <= '9'; ++d) EXPECT_NE(char(d + kTransferDigitOffset), '~');
}

TEST(ScoreTransfer, LongestTextStaysWithinItsBound) {
  const TransferLeader leaders[3] = {
      {std::string(20, 'W'), 99999, 41}, {"Player 1            ", 99999, 56}, {std::string(20, ' '), 99999, 9}};
  const std::string text = TransferText(leaders, TransferNoise());
  // Twenty header characters, three times a 20-character name and five digits with a ~ after each,
  // and 16 closing characters: 20 + 3 * 27 + 16 = 117.
  EXPECT_EQ(text.size(), kTransferTextLimit);
  // Trailing blanks are sent, shifted like any other character.
  EXPECT_NE(text.find(Shifted("Player 1            ", kTransferNameOffset)), std::string::npos);
}

TEST(ScoreTransfer, NoiseIsThirteenCharactersFromAToSmallR) {
  for (int i = 0; i < 20; ++i) {
    const std::string noise = TransferNoise();
    ASSERT_EQ(noise.size(), 13u);
    for (char c : noise) EXPECT_TRUE(c >= 'A' && c <= 'r') << c;
  }
}

class Internet : public MenuFixture {};

TEST_F(Internet, TransferWithTheDefaultListsAndTwoTransfersDifferOnlyInNoise) {
  FillDefaultHighScores();
  Open(&Menu.internet);
  Click(200, 150);
  EXPECT_EQ(sim::TakeLinks(), std::vector<std::string>{std::string(WebSiteAddress) + "/Transfer.htm"});
  const std::string first = sim::ClipboardText();
  Click(200, 150);
  const std::string second = sim::ClipboardText();
  ASSERT_EQ(first.size(), second.size());
  int differing = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i] != second[i]) {
      // Positions 0 to 6 hold the fixed &QZT211 and 7 to 19 the 13 noise characters; from 20 on
      // the two texts must match.
      EXPECT_TRUE(i >= 7 && i < 20) << i;
      ++differing;
    }
  }
  EXPECT_GT(differing, 0);
  const std::string rest = first.substr(20);
  const std::string scores[3] = {"00000", "00600", "00000"};
  const HighScoreEntry* leaders[3] = {&HighScores.clock[0], &HighScores.to21[0], &HighScores.inRow[0]};
  std::string expected;
  for (int i = 0; i < 3; ++i) {
    expected += Shifted(leaders[i]->name, kTransferNameOffset) + "~" + Shifted(scores[i], kTransferDigitOffset) + "~";
  }
  EXPECT_EQ(rest, expected + "....STEP 2 Done.");
  EXPECT_EQ(Menu.internet, 1);
}

TEST_F(Internet, LinksOpenTheirPagesAndTheMenuStays) {
  const std::string site = WebSiteAddress;
  const struct {
    int y;
    std::string link;
  } cases[] = {{20, site + "/HighScor.htm"}, {100, site}, {180, site + "/FeedTop.htm"}};
  Open(&Menu.internet);
  for (const auto& c : cases) {
    Click(5, c.y);
    EXPECT_EQ(sim::TakeLinks(), std::vector<std::string>{c.link}) << c.y;
    EXPECT_EQ(Menu.internet, 1);
  }
  Click(5, 90);
  Click(5, 125);
  EXPECT_TRUE(sim::TakeLinks().empty());
  EXPECT_EQ(VisitLabel("https://dunkadoo.example"), "VISIT DUNKADOO.EXAMPLE");
}

class Help : public MenuFixture {};

TEST_F(Help, LinksOpenTheirPagesAndOkIgnoresX) {
  int* pages[] = {&Menu.helpPlay,    &Menu.helpShot,     &Menu.helpInternet, &Menu.helpOptions,
                  &Menu.helpDesktop, &Menu.helpShotZone, &Menu.helpAbout};
  // Tops of the link bands, in the order of pages: a click at 50 does nothing, one at 57 opens
  // helpPlay.
  const int linkY[] = {50, 100, 125, 150, 175, 200, 225};
  for (int i = 0; i < 7; ++i) {
    // The pass before ended with OK, which brought the help menu back, so its flag is cleared
    // before it is opened again.
    Menu.help = 0;
    Open(&Menu.help);
    Click(280, linkY[i]);  // the band's edge selects nothing
    EXPECT_EQ(Menu.help, 1);
    Click(280, linkY[i] + 7);
    EXPECT_EQ(Menu.help, 0);
    EXPECT_EQ(*pages[i], 1) << i;
    Send(plat::MsgPaint);
    Click(5, 280);  // OK, whatever the x
    EXPECT_EQ(*pages[i], 0);
    EXPECT_EQ(Menu.help, 1);
  }
  Click(5, 280);
  EXPECT_EQ(Menu.help, 0);
  EXPECT_EQ(Menu.mainMenu, 1);
}

TEST_F(Help, PointerOverALinkShowsTheLinkCursorAndAClickTheArrow) {
  Open(&Menu.help);
  Move(10, 57, 0);
  Drain();
  EXPECT_EQ(sim::CursorName(), "HARROW");
  Move(10, 80, 0);
  Send(plat::MsgSetCursor);
  EXPECT_EQ(sim::CursorName(), "arrow");
  // Back over the link first, so that the arrow after the click is a change and not left over from
  // y 80.
  Move(10, 57, 0);
  Drain();
  Click(10, 57);
  EXPECT_EQ(sim::CursorName(), "arrow");
  Send(plat::MsgSetCursor);  // the page answers as the menu did
  EXPECT_EQ(sim::CursorName(), "arrow");
}

}  // namespace
