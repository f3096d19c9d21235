// The instances of the records kept in the game's files.
#include "state/high_scores.h"
#include "state/persist.h"

HighScoresRecord HighScores;
PersistRecord Persist;
