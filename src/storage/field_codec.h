// The fixed-width text fields of the options and high-score files.
#pragma once

#include <string_view>

// Each converter writes five characters and a terminator into Persist.text.
// Persist.number as five zero-padded decimal digits ("00220").
void FormatInt5();
// Persist.real as DDD.D with the tenths cut, not rounded (4.67 -> "004.6").
void FormatReal5();
// Persist.real as a layout version " D.DD" (3.07 -> " 3.07").
void FormatVersion5();

// Reading a field back: leading blanks are skipped and the number ends at
// the first character that does not belong to it, as ordinary decimal
// parsing does. A field that holds no number reads as 0.
int ParseIntField(std::string_view field);
float ParseRealField(std::string_view field);
// True when the five-character field holds a whole number that is not
// negative and nothing else: blanks around the digits and a plus sign are
// allowed, as ordinary decimal parsing reads them ("  143", "+0143").
bool IsWholeNumberField(std::string_view field);
