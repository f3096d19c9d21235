#include "menu/score_transfer.h"

#include <algorithm>

#include "app/random.h"
#include "platform/services.h"
#include "state/high_scores.h"

namespace {

constexpr const char* kLeadIn = "&";
constexpr const char* kTag = "QZT211";
constexpr const char* kTrailer = "....STEP 2 Done.";
constexpr char kSeparator = '~';
constexpr int kScoreModulus = 100000;  // five digits
constexpr int kTransferNameLimit = 20;

// The built-in lists' leaders: a leader still at the default score is sent
// as the score the web site treats as "no result".
constexpr int kClockDefaultLeader = 41, kClockSentForDefault = 0;
constexpr int kTo21DefaultLeader = 56, kTo21SentForDefault = 600;
constexpr int kInRowDefaultLeader = 9, kInRowSentForDefault = 0;

std::string ScrambledName(const std::string& name) {
  if (name.empty()) return ".";
  std::string sent = name;
  for (char& c : sent) c = char((static_cast<unsigned char>(c) + kTransferNameOffset) & 0xFF);
  return sent;
}

std::string ScrambledScore(int score) {
  int value = score % kScoreModulus;
  if (value < 0) value = -value;  // a damaged table must not give a sign or a short field
  std::string digits(5, '0');
  for (int i = 4; i >= 0; --i, value /= 10) digits[std::size_t(i)] = char('0' + value % 10);
  for (char& c : digits) c = char((static_cast<unsigned char>(c) + kTransferDigitOffset) & 0xFF);
  return digits;
}

TransferLeader LeaderOf(const HighScoreEntry& entry, int defaultScore, int sentForDefault) {
  // At most 20 characters even when a damaged table lost the terminator.
  const char* end = std::find(entry.name, entry.name + kTransferNameLimit, '\0');
  return {std::string(entry.name, end), entry.score, defaultScore, sentForDefault};
}

}  // namespace

std::string TransferText(const TransferLeader leaders[3], const std::string& noise) {
  std::string text = std::string(kLeadIn) + kTag + noise;
  for (int i = 0; i < 3; ++i) {
    const TransferLeader& leader = leaders[i];
    const int score = leader.score == leader.defaultLeaderScore ? leader.sentForDefault : leader.score;
    text += ScrambledName(leader.name);
    text += kSeparator;
    text += ScrambledScore(score);
    text += kSeparator;
  }
  return text + kTrailer;
}

std::string TransferNoise() {
  std::string noise;
  for (int i = 0; i < kTransferNoiseLength; ++i) noise += char(65 + RandomNumber() % 50);
  return noise;
}

void BuildTransferText(plat::Window*) {
  const TransferLeader leaders[3] = {
      LeaderOf(HighScores.clock[0], kClockDefaultLeader, kClockSentForDefault),
      LeaderOf(HighScores.to21[0], kTo21DefaultLeader, kTo21SentForDefault),
      LeaderOf(HighScores.inRow[0], kInRowDefaultLeader, kInRowSentForDefault),
  };
  CopyTextToClipboard(TransferText(leaders, TransferNoise()));
}

void CopyTextToClipboard(const std::string& text) { plat::SetClipboardText(text); }
