// The hide key: hides the game and brings it back, whatever the letter case.
#pragma once

// True when the typed character ch is the hide key in either case.
bool IsHideKey(char ch, char hideKey);
// The hide key was typed on the ball window.
void ToggleHidden(char ch);
// Another start of the program asked for this one: the game shows again if
// hidden, and its ball window comes to the front.
void BringGameForward();
