// The score transfer: the leaders of the three local high-score tables as
// one scrambled line of text on the clipboard, which the player pastes into
// the web site's transfer page.
#pragma once

#include <string>

#include "platform/window.h"
#include "transfer/transfer_build.h"

// 13 characters from "A" to "r", drawn from the game's random numbers.
std::string TransferNoise();
// Builds the text from HighScores and places it on the clipboard.
void BuildTransferText(plat::Window* window);
// Hands the text to the clipboard.
void CopyTextToClipboard(const std::string& text);
