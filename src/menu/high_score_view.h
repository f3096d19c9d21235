// The high-score view: one of the three lists at a time, rising from the
// bottom of a strip and scrolling up like a credit roll, then the next
// category; ovals choose a category, OK, Reset and Transfer at the bottom.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A piece of text placed at a canvas x.
struct RowPiece {
  int x;
  std::string text;
};

// A GAME TO 21 time as minutes:seconds pieces at their columns: 65 reads
// 1:05, 600 reads 10:00.
std::vector<RowPiece> GameTo21TimePieces(int seconds);

// Paints the whole view and rebuilds the list picture of the current
// category in the canvas. The rows appear only through the roll.
void DrawHighScores();
// One roll step; called by the menu frame.
void RollHighScores();
// The star pixels in the corners.
void DrawStars();

// Paint and left button up of the view; true when the view took the message.
bool HandleHighScoreMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
