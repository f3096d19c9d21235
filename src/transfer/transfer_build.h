// Builds the score-transfer text from the three table leaders.
#pragma once

#include <string>

#include "transfer/transfer_format.h"

// One table's leader as it is sent.
struct TransferLeader {
  std::string name;  // up to its terminator, trailing blanks kept
  int score;
  int defaultLeaderScore;  // a leader still at this score is sent as "no result"
};

// The whole text from the three leaders (2 MIN CLOCK, GAME TO 21,
// CONSECUTIVE SHOTS) and 13 noise characters.
std::string TransferText(const TransferLeader leaders[kTransferCategories], const std::string& noise);
