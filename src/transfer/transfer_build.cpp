/*
 * Joins the fixed lead-in, tag and trailer, the caller's noise and three groups of name and score,
 * whose characters are shifted and which each end in a separator.
 */
#include "transfer/transfer_build.h"

namespace {

std::string ScrambledName(const std::string& name) {
  if (name.empty()) return kTransferEmptyName;
  std::string sent = name;
  for (char& c : sent) c = char((static_cast<unsigned char>(c) + kTransferNameOffset) & 0xFF);
  return sent;
}

std::string ScrambledScore(int score) {
  // The remainder comes first, so negating it cannot overflow even for the lowest int. 123456
  // keeps 23456, and -42 becomes 00042, sent as "AAAEC".
  int value = score % kTransferScoreModulus;
  if (value < 0) value = -value;  // a damaged table must not give a sign or a short field
  std::string digits(kTransferScoreDigits, '0');
  for (int i = kTransferScoreDigits - 1; i >= 0; --i, value /= 10) digits[std::size_t(i)] = char('0' + value % 10);
  for (char& c : digits) c = char((static_cast<unsigned char>(c) + kTransferDigitOffset) & 0xFF);
  return digits;
}

}  // namespace

std::string TransferText(const TransferLeader leaders[kTransferCategories], const std::string& noise) {
  std::string text = std::string(kTransferLeadIn) + kTransferTag + noise;
  for (int i = 0; i < kTransferCategories; ++i) {
    const TransferLeader& leader = leaders[i];
    // The test looks at the score alone: a player's own result equal to the default is replaced
    // too.
    const int score = leader.score == leader.defaultLeaderScore ? kTransferNoResultScore[i] : leader.score;
    text += ScrambledName(leader.name);
    text += kTransferSeparator;
    text += ScrambledScore(score);
    text += kTransferSeparator;
  }
  return text + kTransferTrailer;
}
