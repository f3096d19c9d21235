// The score transfer: the leaders of the three local high-score tables as
// one scrambled line of text on the clipboard, which the player pastes into
// the web site's transfer page.
#pragma once

#include <string>

#include "platform/window.h"

// Added to every character of a name: printable ASCII (32..126) lands on
// printable Latin-1 (160..254), so a typed name never yields the field
// separator "~" or a terminator. The transfer page subtracts it again.
constexpr unsigned char kTransferNameOffset = 0x80;
// Added to every score digit: "0".."9" become "A".."J".
constexpr unsigned char kTransferDigitOffset = 17;

constexpr int kTransferNoiseLength = 13;
constexpr std::size_t kTransferTextLimit = 117;

// One table's leader as it is sent.
struct TransferLeader {
  std::string name;  // up to its terminator, trailing blanks kept
  int score;
  int defaultLeaderScore;  // a leader still at this score is sent as sentForDefault
  int sentForDefault;
};

// The whole text from the three leaders (2 MIN CLOCK, GAME TO 21,
// CONSECUTIVE SHOTS) and 13 noise characters.
std::string TransferText(const TransferLeader leaders[3], const std::string& noise);
// 13 characters from "A" to "r", drawn from the game's random numbers.
std::string TransferNoise();
// Builds the text from HighScores and places it on the clipboard.
void BuildTransferText(plat::Window* window);
// Hands the text to the clipboard.
void CopyTextToClipboard(const std::string& text);
