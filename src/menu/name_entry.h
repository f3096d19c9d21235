// The name entry: a one-line field with a caret, three colour sliders with a
// colour sample, and OK. Typing overwrites; a name keeps at least one
// trailing blank, so the cursor never passes index 18.
#pragma once

#include <cstdint>

constexpr int kNameLength = 20;
constexpr int kLastCursor = 18;

// What a key or character leaves for the screen to do.
enum class NameEdit {
  PlaceCaret,  // only the caret moves
  Redraw,      // the field changed (or may have)
  Accept,      // as OK
  Cancel,      // Escape
};

// The editing rules on Players.editName and Players.editCursor.
NameEdit NameEntryKey(int virtualKey);
NameEdit NameEntryChar(std::uintptr_t code);

// The colour component a slider drag at client x gives (21 < x < 119).
int ColourAtSliderX(int x);

// Opens the name entry for player 1 or 2 with a blank name and the player's
// colour; the caret comes with the focus message it posts.
void OpenNameEntry(int player);

// Paint routines of the entry.
void DrawNameEntry();
void DrawNameField();
void DrawNameColourBox();

// Paint, focus, keys, characters, drags and left button up of the entry;
// true when the entry took the message.
bool HandleNameEntryMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
