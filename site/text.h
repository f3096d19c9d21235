// Text helpers of the pages: HTML escaping, UTF-8 checks and the forms of
// numbers and dates. Latin1ToUtf8 comes with the transfer text's codec.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transfer/transfer_parse.h"

// Escapes &, <, >, " and ' so that any text is shown as it is, in element
// content and in attribute values alike.
std::string EscapeHtml(std::string_view text);
// The number of characters of a valid UTF-8 text without control characters
// other than tab and line breaks; nothing when it is not one.
std::optional<std::size_t> CountUtf8Characters(std::string_view text);
// A text for a log line: bytes outside printable ASCII as \xNN.
std::string PrintableForLog(std::string_view text);
// "m:ss" for a time in seconds.
std::string MinutesAndSeconds(int seconds);
// "YYYY-MM-DD" in UTC.
std::string DateOf(long long secondsSince1970);
