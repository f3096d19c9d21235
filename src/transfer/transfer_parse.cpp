/*
 * Turns a transfer text back into three results or one message for the player. ParsePastedTransfer
 * trims the paste and settles its encoding, then ParseTransferText strips the fixed parts from
 * both ends, lets FindSplits divide the middle into names and scores, and decodes them. The fields
 * stay views into the text until ReadName and ReadScore copy their values out, so that text must
 * outlive the parse. A refusal carries no results.
 */
#include "transfer/transfer_parse.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kFieldLength = kTransferScoreDigits;
constexpr unsigned char kFirstScrambledDigit = '0' + kTransferDigitOffset;

struct Field {
  std::string_view name, score;  // as sent
};
using Fields = std::vector<Field>;

TransferReading Refused(std::string message) {
  TransferReading reading;
  reading.error = std::move(message);
  return reading;
}

bool IsScrambledDigit(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= kFirstScrambledDigit && u < kFirstScrambledDigit + 10;
}

bool IsScoreField(std::string_view field) {
  if (field.size() != kFieldLength) return false;
  for (char c : field)
    if (!IsScrambledDigit(c)) return false;
  return true;
}

// Every way the part between the noise and the trailer splits into three
// name, "~", score, "~" groups. A name may itself hold "~" (a Latin-1 name
// character shifted onto it), so more than one split is possible in
// principle; the search stops at the second.
void FindSplits(std::string_view rest, Fields& taken, std::vector<Fields>& found) {
  if (found.size() > 1) return;
  // Three groups count as a split only if they use up the whole text; otherwise the search goes
  // back and tries a longer name.
  if (taken.size() == kTransferCategories) {
    if (rest.empty()) found.push_back(taken);
    return;
  }
  for (std::size_t length = 1; length <= std::size_t(kTransferNameLimit); ++length) {
    // A group needs the name, two separators and five digits; a longer name only needs more, so
    // the loop can end. This also keeps both indexes below inside the text.
    if (rest.size() < length + kFieldLength + 2) break;
    // For a name of 3 characters the separators must stand at 3 and 9, with the score at 4 to 8.
    if (rest[length] != kTransferSeparator || rest[length + kFieldLength + 1] != kTransferSeparator) continue;
    const std::string_view score = rest.substr(length + 1, kFieldLength);
    if (!IsScoreField(score)) continue;
    taken.push_back({rest.substr(0, length), score});
    FindSplits(rest.substr(length + kFieldLength + 2), taken, found);
    // Takes the group back so that the next length starts from the same fields.
    taken.pop_back();
  }
}

std::string Which(const char* field, std::size_t index) {
  return std::string(field) + " " + std::to_string(index + 1) + " (" + kTransferCategoryName[index] + ")";
}

// Says what is wrong with fields that split in no way, reading them as the
// game writes them: six "~", each after a name or a score.
std::string WhatIsWrong(std::string_view rest) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < rest.size(); ++i)
    if (rest[i] == kTransferSeparator) {
      // Only what stands before a "~" becomes a part; text after the last one is left over and
      // shows as a start short of the end.
      parts.push_back(rest.substr(start, i - start));
      start = i + 1;
    }
  const std::size_t separators = parts.size();
  if (separators != 2 * kTransferCategories)
    return "The names and scores should be separated by 6 \"~\"; this text has " + std::to_string(separators) +
           ": part of it is missing or was changed.";
  if (start != rest.size()) return "Something stands between the last score and the closing \"....STEP 2 Done.\".";
  for (std::size_t i = 0; i < kTransferCategories; ++i) {
    const std::string_view name = parts[2 * i], score = parts[2 * i + 1];
    if (name.empty()) return Which("Name", i) + " is empty.";
    if (name.size() > std::size_t(kTransferNameLimit))
      return Which("Name", i) + " is longer than " + std::to_string(kTransferNameLimit) + " characters.";
    if (score.size() != kFieldLength)
      return Which("Score", i) + " should be " + std::to_string(kFieldLength) + " characters long; it has " +
             std::to_string(score.size()) + ".";
    if (!IsScoreField(score)) return Which("Score", i) + " holds characters that are not the game's digits.";
  }
  return "The names and scores cannot be read.";
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// Un-shifts a name; false when it holds a character no name can hold.
bool ReadName(std::string_view sent, std::string* name) {
  name->clear();
  // Compared before the shift is undone: a typed "." is sent as 0xAE, so it is not taken for the
  // empty name.
  if (sent == kTransferEmptyName) return true;
  for (char c : sent) {
    // The mask wraps results below zero: "~", 0x7E, becomes 0xFE, while 0xC1 becomes "A".
    const unsigned char u = static_cast<unsigned char>((static_cast<unsigned char>(c) - kTransferNameOffset) & 0xFF);
    if (IsControl(u)) return false;
    name->push_back(char(u));
  }
  // The game pads typed names with blanks to 20 characters.
  name->erase(name->find_last_not_of(' ') + 1);
  // A name of blanks alone is empty by now: the search found nothing, and npos + 1 is 0, so
  // everything was erased.
  return true;
}

// Relies on IsScoreField having passed the field: "AABCD" gives 0, 0, 1, 12, 123, and five digits
// cannot overflow an int.
int ReadScore(std::string_view sent) {
  int score = 0;
  for (char c : sent) score = score * 10 + (static_cast<unsigned char>(c) - kFirstScrambledDigit);
  return score;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// A text of Latin-1 characters written as UTF-8 (code points up to U+00FF),
// or nothing when the bytes are not that.
std::optional<std::string> Latin1FromUtf8(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      text.push_back(char(lead));
      continue;
    }
    // Only the leads 0xC2 and 0xC3 encode U+0080 to U+00FF; the second test keeps the read of the
    // next byte inside the text.
    if ((lead != 0xC2 && lead != 0xC3) || i + 1 == bytes.size()) return std::nullopt;
    const unsigned char next = static_cast<unsigned char>(bytes[++i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // 0xC3 0xA9 gives 3 << 6 plus 0x29, which is 0xE9.
    text.push_back(char(((lead & 0x1F) << 6) | (next & 0x3F)));
  }
  return text;
}

}  // namespace

TransferReading ParseTransferText(std::string_view text) {
  if (text.empty()) return Refused("The text is empty: press TRANSFER in the game, then paste here.");
  // The limit is the sum of the longest parts: 1 + 6 + 13, three groups of 27, and 16 for the
  // trailer.
  if (text.size() > kTransferTextLimit)
    return Refused("The text is longer than the game ever makes it (" + std::to_string(kTransferTextLimit) +
                   " characters): paste only the one line that TRANSFER copied.");
  if (!StartsWith(text, kTransferLeadIn))
    return Refused("The text does not start with \"&\": paste the whole line that TRANSFER copied.");
  text.remove_prefix(std::strlen(kTransferLeadIn));
  if (!StartsWith(text, kTransferTag)) return Refused("The text does not carry the game's tag \"QZT211\" after \"&\".");
  text.remove_prefix(std::strlen(kTransferTag));
  if (text.size() < std::size_t(kTransferNoiseLength)) return Refused("The text is too short: part of it is missing.");
  for (int i = 0; i < kTransferNoiseLength; ++i) {
    const int code = static_cast<unsigned char>(text[std::size_t(i)]);
    if (code < kTransferNoiseFirst || code >= kTransferNoiseFirst + kTransferNoiseCount)
      return Refused("The 13 characters after \"QZT211\" are not the ones the game writes there.");
  }
  text.remove_prefix(kTransferNoiseLength);
  const std::string_view trailer = kTransferTrailer;
  if (text.size() < trailer.size() || text.substr(text.size() - trailer.size()) != trailer)
    return Refused("The text does not end with \"....STEP 2 Done.\": part of it is missing.");
  text.remove_suffix(trailer.size());

  Fields taken;
  std::vector<Fields> found;
  FindSplits(text, taken, found);
  if (found.empty()) return Refused(WhatIsWrong(text));
  if (found.size() > 1)
    return Refused("The names and scores can be read in more than one way (a name holds \"~\"); nothing was taken.");

  TransferReading reading;
  for (std::size_t i = 0; i < kTransferCategories; ++i) {
    TransferResult result;
    // One bad name refuses the whole text, dropping the results already read.
    if (!ReadName(found[0][i].name, &result.name))
      return Refused(Which("Name", i) + " holds a character that no name can hold.");
    result.score = ReadScore(found[0][i].score);
    // A score of 600 in the second table, or 0 in the others, leaves that result empty without an
    // error.
    if (!result.name.empty() && result.score != kTransferNoResultScore[i]) reading.results[i] = std::move(result);
  }
  reading.ok = true;
  return reading;
}

// Characters from 0x80 up take two bytes: 0xE9 becomes 0xC3 0xA9, the reverse of Latin1FromUtf8.
std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  for (char c : latin1) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      out += c;
    } else {
      out += char(0xC0 | (u >> 6));
      out += char(0x80 | (u & 0x3F));
    }
  }
  return out;
}

TransferReading ParsePastedTransfer(std::string_view pasted) {
  constexpr const char* kWhiteSpace = " \t\r\n\f\v";
  const std::size_t first = pasted.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return ParseTransferText({});
  pasted = pasted.substr(first, pasted.find_last_not_of(kWhiteSpace) - first + 1);
  // A browser sends UTF-8; a Latin-1 text may still happen to be valid UTF-8,
  // so the bytes as they are get their turn when that reading fails.
  if (const std::optional<std::string> decoded = Latin1FromUtf8(pasted); decoded && *decoded != pasted) {
    TransferReading reading = ParseTransferText(*decoded);
    if (reading.ok) return reading;
    TransferReading asLatin1 = ParseTransferText(pasted);
    // When both readings fail, the message comes from the UTF-8 one.
    return asLatin1.ok ? asLatin1 : reading;
  }
  // Reached when the bytes are not UTF-8 of Latin-1 characters, or are plain ASCII, which decodes
  // to itself.
  return ParseTransferText(pasted);
}
