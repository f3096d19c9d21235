#include "menu/score_transfer.h"

#include <algorithm>

#include "platform/services.h"
#include "state/high_scores.h"
#include "state/random.h"

namespace {

// The built-in lists' leaders: a leader still at the default score is sent
// as "no result".
constexpr int kClockDefaultLeader = 41, kTo21DefaultLeader = 56, kInRowDefaultLeader = 9;

TransferLeader LeaderOf(const HighScoreEntry& entry, int defaultScore) {
  // At most 20 characters even when a damaged table lost the terminator.
  const char* end = std::find(entry.name, entry.name + kTransferNameLimit, '\0');
  return {std::string(entry.name, end), entry.score, defaultScore};
}

}  // namespace

std::string TransferNoise() {
  std::string noise;
  for (int i = 0; i < kTransferNoiseLength; ++i)
    noise += char(kTransferNoiseFirst + RandomNumber() % kTransferNoiseCount);
  return noise;
}

void BuildTransferText(plat::Window*) {
  const TransferLeader leaders[kTransferCategories] = {
      LeaderOf(HighScores.clock[0], kClockDefaultLeader),
      LeaderOf(HighScores.to21[0], kTo21DefaultLeader),
      LeaderOf(HighScores.inRow[0], kInRowDefaultLeader),
  };
  CopyTextToClipboard(TransferText(leaders, TransferNoise()));
}

void CopyTextToClipboard(const std::string& text) { plat::SetClipboardText(text); }
