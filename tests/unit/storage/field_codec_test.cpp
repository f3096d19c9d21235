/*
 * Checks the five-character fields in which numbers are stored, in both directions. The formatters
 * take no arguments: they read a value from the shared Persist record and leave their text there,
 * so the small helpers set the value, call the formatter and copy the text out at once. The
 * parsers take the field as a string and are checked both alone and against the formatters.
 */
#include "storage/field_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "state/persist.h"
#include "state/version.h"

namespace {

// Returns a copy, because the next formatter call reuses Persist.text.
std::string Int5(int v) {
  Persist.number = v;
  FormatInt5();
  return Persist.text;
}

std::string Real5(float v) {
  Persist.real = v;
  FormatReal5();
  return Persist.text;
}

std::string Version5(float v) {
  Persist.real = v;
  FormatVersion5();
  return Persist.text;
}

TEST(FieldCodec, FiveDigitIntegers) {
  struct Case {
    int value;
    const char* text;
  } cases[] = {
      {0, "00000"},      {1, "00001"},      {220, "00220"},
      {99999, "99999"},  {100000, "00000"},  // only the last five digits fit
      {123456, "23456"}, {-5, "00000"},      // a negative value would not read back as a number
  };
  for (const Case& c : cases) EXPECT_EQ(Int5(c.value), c.text) << c.value;
}

// Tenths are cut, not rounded, so 2.99 gives 002.9, and of 1234.5 the last three whole digits
// stay. The float nearest 4.6 lies slightly below it and must still give 004.6, not 004.5.
// Negative and non-finite values become 000.0.
TEST(FieldCodec, RealsCutTheTenths) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {7.0f, "007.0"},
      {4.67f, "004.6"},
      {2.0f, "002.0"},
      {8.0f, "008.0"},
      {4.6f, "004.6"},
      {2.99f, "002.9"},
      {123.45f, "123.4"},
      {1234.5f, "234.5"},
      {std::numeric_limits<float>::quiet_NaN(), "000.0"},
      {std::numeric_limits<float>::infinity(), "000.0"},
      {-3.5f, "000.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Real5(c.value), c.text) << c.value;
}

// Exact float equality is meant: the parsed tenth must be the same float the menu value has. The
// second check shows that saving again does not lose another tenth.
TEST(FieldCodec, EveryMenuSensitivitySurvivesARoundTrip) {
  for (int tenths = 20; tenths <= 80; ++tenths) {
    float value = float(tenths) / 10.0f;
    std::string text = Real5(value);
    EXPECT_EQ(ParseRealField(text), value) << text;
    EXPECT_EQ(Real5(ParseRealField(text)), text);
  }
}

// A version has room for one whole digit after the blank, so 12.5 comes out as 2.50.
TEST(FieldCodec, Versions) {
  // The file field and the text on the screens come from the same formatter.
  const struct {
    float value;
    const char* text;
  } cases[] = {{kGameVersion, " 3.07"},
               {2.11f, " 2.11"},
               {1.0f, " 1.00"},
               {12.5f, " 2.50"},
               {-1.0f, " 0.00"},
               {std::numeric_limits<float>::quiet_NaN(), " 0.00"},
               {std::numeric_limits<float>::infinity(), " 0.00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Version5(c.value), c.text) << c.value;
    EXPECT_EQ(VersionText(c.value), c.text) << c.value;
  }
  EXPECT_EQ(ParseRealField(" 3.07"), 3.07f);
  EXPECT_EQ(ParseRealField(" 2.11"), 2.11f);
}

// Leading blanks and one sign are accepted, and reading stops at the first character that does not
// fit: 12ab3 gives 12. With no number at the start the result is 0. The real parser lets nan and
// inf through, so a caller has to check the range itself.
TEST(FieldCodec, ParsingIsOrdinaryDecimalParsing) {
  struct IntCase {
    const char* field;
    int value;
  } ints[] = {{"00220", 220}, {"  42x", 42}, {"-0012", -12}, {"+0007", 7}, {"abcde", 0}, {"", 0}, {"12ab3", 12}};
  for (const IntCase& c : ints) EXPECT_EQ(ParseIntField(c.field), c.value) << c.field;

  struct RealCase {
    const char* field;
    float value;
  } reals[] = {{"007.0", 7.0f}, {"004.6", 4.6f}, {" 2.5a", 2.5f}, {"Playe", 0.0f}, {"--1.0", 0.0f}, {"-01.5", -1.5f}};
  for (const RealCase& c : reals) EXPECT_EQ(ParseRealField(c.field), c.value) << c.field;
  EXPECT_TRUE(std::isnan(ParseRealField("  nan")));
  EXPECT_TRUE(std::isinf(ParseRealField("  inf")));
}

// The field must be five characters long, with blanks allowed around the digits but not between
// them.
TEST(FieldCodec, WholeNumberCheck) {
  // What decimal parsing reads whole as a number that is not negative.
  for (const char* field : {"00000", "98765", "  143", "143  ", " 143 ", "+0143", "    7"})
    EXPECT_TRUE(IsWholeNumberField(field)) << '"' << field << '"';
  // The explicit lengths keep the zero bytes in the strings. The literal is split after its zero
  // byte because a following 0 would be taken into the same octal escape.
  const std::string rejected[] = {"0000",
                                  "000000",
                                  "     ",
                                  "1 4 3",
                                  "14x3 ",
                                  "-0143",
                                  "0x1f0",
                                  "+ 143",
                                  "++143",
                                  std::string("000\0"
                                              "0",
                                              5),
                                  std::string(5, '\0')};
  for (const std::string& field : rejected) EXPECT_FALSE(IsWholeNumberField(field)) << '"' << field << '"';
}

}  // namespace
