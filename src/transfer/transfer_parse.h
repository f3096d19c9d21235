// Reads a score-transfer text back into the three leaders' results.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transfer/transfer_format.h"

struct TransferResult {
  std::string name;  // Latin-1, without the blanks the game pads names with
  int score;
};

struct TransferReading {
  bool ok = false;
  std::string error;  // why the text was refused, for the player
  // One per category; empty where the leader is no result: an empty or
  // blank name, or the score the game sends for a default leader.
  std::optional<TransferResult> results[kTransferCategories];
};

// The text exactly as the game builds it, one Latin-1 character a byte.
TransferReading ParseTransferText(std::string_view text);
// The names are Latin-1; the pages and the databases keep UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);

// A pasted text: white space around it is ignored, and it may arrive as
// UTF-8 of the Latin-1 characters (as a browser sends it) or as Latin-1.
TransferReading ParsePastedTransfer(std::string_view pasted);
