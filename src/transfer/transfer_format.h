// The score-transfer text: one line that the game builds from the leaders of
// its three high-score tables and the web site reads back. Every fact of the
// format lives here, shared by the builder and the parser.
#pragma once

#include <cstddef>

constexpr const char* kTransferLeadIn = "&";
constexpr const char* kTransferTag = "QZT211";
constexpr const char* kTransferTrailer = "....STEP 2 Done.";
constexpr char kTransferSeparator = '~';
// The name field sent for an empty name (not shifted).
constexpr const char* kTransferEmptyName = ".";

// Added to every character of a name: printable ASCII (32..126) lands on
// printable Latin-1 (160..254), so a typed name never yields the field
// separator "~" or a terminator. The transfer page subtracts it again.
constexpr unsigned char kTransferNameOffset = 0x80;
// Added to every score digit: "0".."9" become "A".."J".
constexpr unsigned char kTransferDigitOffset = 17;

// Noise after the tag: codes from 65 ("A") to 65 + 49 ("r").
constexpr int kTransferNoiseLength = 13;
constexpr int kTransferNoiseFirst = 65, kTransferNoiseCount = 50;

constexpr int kTransferNameLimit = 20;
constexpr int kTransferScoreDigits = 5;
constexpr int kTransferScoreModulus = 100000;
constexpr std::size_t kTransferTextLimit = 117;

// The three tables in the order of the text.
enum TransferCategory { kTransferClock, kTransferTo21, kTransferInRow };
constexpr int kTransferCategories = 3;
// The score a leader still at the built-in default is sent as; the site
// takes it as "no result".
constexpr int kTransferNoResultScore[kTransferCategories] = {0, 600, 0};
constexpr const char* kTransferCategoryName[kTransferCategories] = {"2 MIN CLOCK", "GAME TO 21", "CONSECUTIVE SHOTS"};
