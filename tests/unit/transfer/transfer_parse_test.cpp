// The transfer text read back: every text the game builds gives back its
// leaders, whichever way it was pasted; a damaged text is refused whole.
#include "transfer/transfer_parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "transfer/transfer_build.h"

namespace {

using Expected = std::optional<TransferResult>;
// A leader whose score equals its category's default comes back as no result, whatever the name,
// so the cases that expect a result keep away from these three numbers.
constexpr int kClockDefault = 41, kTo21Default = 56, kInRowDefault = 9;
// Must stay 13 characters long: with the 7 of "&QZT211" it makes the 20-character head that the
// damaged texts below are cut by.
const std::string kNoise = "ABCDEFGHIJKLr";

std::string Built(const std::string& clock, int clockScore, const std::string& to21, int to21Score,
                  const std::string& inRow, int inRowScore) {
  const TransferLeader leaders[3] = {
      {clock, clockScore, kClockDefault}, {to21, to21Score, kTo21Default}, {inRow, inRowScore, kInRowDefault}};
  return TransferText(leaders, kNoise);
}

// Taking the array by reference fixes its length at three, one per category. A failed ASSERT
// returns from this helper only, so the calling test goes on with its next text. Presence is
// compared before the values, because reading an empty optional is undefined.
void ExpectResults(const TransferReading& reading, const Expected (&expected)[3], const std::string& what) {
  ASSERT_TRUE(reading.ok) << what << ": " << reading.error;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(reading.results[i].has_value(), expected[i].has_value()) << what << " category " << i;
    if (!expected[i]) continue;
    EXPECT_EQ(reading.results[i]->name, expected[i]->name) << what << " category " << i;
    EXPECT_EQ(reading.results[i]->score, expected[i]->score) << what << " category " << i;
  }
}

// Scores come back modulo 100000: 100007 gives 7, and 100000 gives 0, which is no result. In the
// high-bit case the names hold four FE characters, each of which becomes a "~" in the text, next
// to the six that separate the fields; the reader must still find the right split.
TEST(TransferParse, GivesBackWhatTheGameBuiltInEitherEncoding) {
  const std::string twenty = "Twenty Characters!!!";
  const std::string latin1 = "J\xF6rg \xC9l\xE8ve \xFE\xD7";  // a "~" and a control-free high half once shifted
  const struct {
    const char* what;
    std::string text;
    Expected expected[3];
  } cases[] = {
      {"short names", Built("Al", 7, "Bo", 33, "Cy", 12), {{{"Al", 7}}, {{"Bo", 33}}, {{"Cy", 12}}}},
      {"padded 20-character names lose their padding",
       Built(twenty, 99999, "Player 1            ", 1, std::string(19, 'x') + " ", 100),
       {{{twenty, 99999}}, {{"Player 1", 1}}, {{std::string(19, 'x'), 100}}}},
      {"empty and blank names are no result",
       Built("", 50, std::string(20, ' '), 40, "Di", 4),
       {std::nullopt, std::nullopt, {{"Di", 4}}}},
      {"default leaders are no result",
       Built("Ed", kClockDefault, "Flo", kTo21Default, "Gus", kInRowDefault),
       {std::nullopt, std::nullopt, std::nullopt}},
      {"a score of 0 and of 600 are no result either",
       Built("Hal", 0, "Ivy", 600, "Jo", 0),
       {std::nullopt, std::nullopt, std::nullopt}},
      {"scores wrap at 100000",
       Built("Kim", 100000, "Lu", 100007, "Mo", 199999),
       {std::nullopt, {{"Lu", 7}}, {{"Mo", 99999}}}},
      {"high-bit Latin-1 names",
       Built(latin1, 25, "\xFE", 90, "\xE9\xFE\xFE", 3),
       {{{latin1, 25}}, {{"\xFE", 90}}, {{"\xE9\xFE\xFE", 3}}}},
  };
  for (const auto& c : cases) {
    ExpectResults(ParsePastedTransfer(c.text), c.expected, std::string(c.what) + ", Latin-1");
    ExpectResults(ParsePastedTransfer(Latin1ToUtf8(c.text)), c.expected, std::string(c.what) + ", UTF-8");
    ExpectResults(ParsePastedTransfer(" \t\r\n" + Latin1ToUtf8(c.text) + "\r\n "), c.expected,
                  std::string(c.what) + ", with white space");
  }
}

TEST(TransferParse, ALatin1TextThatIsAlsoValidUtf8IsStillRead) {
  // "C)" shifts to C3 A9, which is also UTF-8 for one character.
  const std::string text = Built("C)", 12, "Bo", 70, "Cy", 5);
  // Taken as one character, C3 A9 would be E9 and un-shift to "i"; the expected name shows that
  // the two bytes stayed two.
  ExpectResults(ParsePastedTransfer(text), {{{"C)", 12}}, {{"Bo", 70}}, {{"Cy", 5}}}, "C)");
}

TEST(TransferParse, RefusesDamagedTextsSayingWhy) {
  const std::string good = Built("Ann", 12, "Bob", 70, "Cy", 5);
  // What lies between the 20-character head and the 16-character trailer: three names and three
  // scores, with a "~" after each, the last score included.
  const std::string fields = good.substr(20, good.size() - 20 - 16);
  const std::string head = good.substr(0, 20), trailer = "....STEP 2 Done.";
  std::string nonDigit = good;
  // "Ann" fills 20 to 22, the "~" is at 23 and the score at 24 to 28, so this hits its third
  // digit.
  nonDigit[20 + 3 + 1 + 2] = 'Z';  // inside the first score
  std::string noTilde = good;
  noTilde.erase(20 + 3, 1);  // the "~" after the first name
  std::string control = good;
  // Names are stored with 0x80 added, so 0x85 stands for 0x05.
  control[20] = char(0x85);  // un-shifts to a control character
  // Some texts have several faults, and the message expected fixes which is reported first: the
  // overlong text and "&QZT211ABC" both lack the trailer, yet the length is named. In names, C1
  // stands for "A", so 21 of them are one over the limit. The last text has four name and score
  // pairs where three belong; joining the first, middle or last two into one 9-character name
  // gives three valid readings, so none is chosen.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "The text is empty"},
      {"   \r\n", "The text is empty"},
      {good.substr(0, good.size() - 5), "does not end with \"....STEP 2 Done.\""},
      {"&QZT212" + good.substr(7), "does not carry the game's tag"},
      {"QZT211" + good.substr(7), "does not start with \"&\""},
      {"&QZT211ABC", "too short"},
      {"&QZT211ABCDEFGHIJKL~" + fields + trailer, "13 characters after \"QZT211\""},
      {good + std::string(kTransferTextLimit, 'A'), "longer than the game ever makes it"},
      {head + std::string(21, char(0xC1)) + "~AAAAA~\xC1~AAAAB~\xC1~AAAAC~" + trailer,
       "Name 1 (2 MIN CLOCK) is longer than 20 characters"},
      {head + "\xC1~AAAAA~~AAAAB~\xC1~AAAAC~" + trailer, "Name 2 (GAME TO 21) is empty"},
      {noTilde, "separated by 6 \"~\"; this text has 5"},
      {head + fields + "x~" + trailer, "separated by 6 \"~\"; this text has 7"},
      {head + fields + "x" + trailer, "Something stands between the last score"},
      {nonDigit, "Score 1 (2 MIN CLOCK) holds characters that are not the game's digits"},
      {head + "\xC1~AAAAA~\xC1~AAAAB~\xC1~AAAC~" + trailer, "Score 3 (CONSECUTIVE SHOTS) should be 5 characters"},
      {control, "Name 1 (2 MIN CLOCK) holds a character that no name can hold"},
      {head + "\xC1~AAAAA~\xFE~AAAAB~\xC1~AAAAC~\xC1~AAAAD~" + trailer, "can be read in more than one way"},
  };
  for (const auto& c : cases) {
    const TransferReading reading = ParsePastedTransfer(c.text);
    EXPECT_FALSE(reading.ok) << c.message;
    // The table holds just the telling part of each message, so it is searched for and not
    // compared whole.
    EXPECT_NE(reading.error.find(c.message), std::string::npos) << "got: " << reading.error;
    // One bad field empties the whole reading: with a bad digit in Ann's score, the undamaged Bob
    // and Cy are not given back either.
    for (const auto& result : reading.results) EXPECT_FALSE(result.has_value()) << c.message;
  }
}

}  // namespace
