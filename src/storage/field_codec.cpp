#include "storage/field_codec.h"

#include <charconv>
#include <cmath>

#include "state/persist.h"
#include "state/version.h"

namespace {

char Digit(int value) { return char('0' + value); }

// The whole part of a value to be written. Negative, infinite and
// not-a-number values, which have no digits (and no defined conversion to
// int), are written as 0.
int WholePart(float value) {
  if (!(value >= 0.0f && value < 2147483520.0f)) return 0;
  return int(value);
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view SkipBlanks(std::string_view field) {
  std::size_t start = 0;
  while (start < field.size() && IsBlank(field[start])) ++start;
  return field.substr(start);
}

}  // namespace

void FormatInt5() {
  int v = Persist.number < 0 ? 0 : Persist.number;
  Persist.text[0] = Digit(v % 100000 / 10000);
  Persist.text[1] = Digit(v % 10000 / 1000);
  Persist.text[2] = Digit(v % 1000 / 100);
  Persist.text[3] = Digit(v % 100 / 10);
  Persist.text[4] = Digit(v % 10);
  Persist.text[5] = '\0';
}

void FormatReal5() {
  // Single-precision products on purpose: 4.6f * 10 must give 46, not 45.99...
  float v = Persist.real;
  int whole = WholePart(v);
  float tenths = v * 10.0f;
  Persist.text[0] = Digit(whole % 1000 / 100);
  Persist.text[1] = Digit(whole % 100 / 10);
  Persist.text[2] = Digit(whole % 10);
  Persist.text[3] = '.';
  Persist.text[4] = Digit(WholePart(tenths) % 10);
  Persist.text[5] = '\0';
}

void FormatVersion5() {
  std::string text = VersionText(Persist.real);
  text.copy(Persist.text, 5);
  Persist.text[5] = '\0';
}

int ParseIntField(std::string_view field) {
  field = SkipBlanks(field);
  bool negative = false;
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) {
    negative = field[0] == '-';
    field.remove_prefix(1);
  }
  long value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  // A field is at most five characters wide, so the value cannot overflow.
  return int(negative ? -value : value);
}

float ParseRealField(std::string_view field) {
  field = SkipBlanks(field);
  bool negative = false;
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) {
    negative = field[0] == '-';
    field.remove_prefix(1);
  }
  // A real field has no sign after the one skipped above.
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) return 0.0f;
  double value = 0.0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return float(negative ? -value : value);
}

bool IsWholeNumberField(std::string_view field) {
  if (field.size() != 5) return false;
  field = SkipBlanks(field);
  if (!field.empty() && field[0] == '+') field.remove_prefix(1);
  std::size_t digits = 0;
  while (digits < field.size() && field[digits] >= '0' && field[digits] <= '9') ++digits;
  if (digits == 0) return false;
  for (char c : field.substr(digits)) {
    if (!IsBlank(c)) return false;
  }
  return true;
}
