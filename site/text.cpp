/*
 * Stateless helpers that make text fit for a page or a log line, check UTF-8 byte by byte, and
 * format times and dates.
 */
#include "text.h"

#include <cstdio>
#include <ctime>

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<std::size_t> CountUtf8Characters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    unsigned int code;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4, code = lead & 0x07;
    } else {
      return std::nullopt;
    }
    // Tested before the following bytes are read, so a character cut off at the end is refused
    // rather than read past the text.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    // The lowest code that needs each length, indexed by length. The bytes E0 80 AF decode to
    // 0x2F, below the 0x800 for three bytes, so this overlong form is refused. Surrogates and
    // codes above 0x10FFFF are refused too.
    const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return std::nullopt;
    const bool control =
        (code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code == 0x7F || (code >= 0x80 && code < 0xA0);
    if (control) return std::nullopt;
    i += length;
  }
  return count;
}

std::string PrintableForLog(std::string_view text) {
  std::string out;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    // The backslash is escaped as well, so "\x0A" in the log always stands for a byte and never
    // for those four characters typed. A line break cannot start a log line of its own.
    if (u >= 0x20 && u < 0x7F && c != '\\') {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
      out += escaped;
    }
  }
  return out;
}

std::string MinutesAndSeconds(int seconds) {
  char text[24];
  // Seconds are padded to two digits: 125 gives "2:05".
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

std::string DateOf(long long secondsSince1970) {
  const std::time_t time = static_cast<std::time_t>(secondsSince1970);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}
