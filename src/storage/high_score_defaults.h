// The built-in high-score lists.
#pragma once

// Fills HighScores with the default lists; the "Anonymous" rows get new
// random colours each time.
void FillDefaultHighScores();
