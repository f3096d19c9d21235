// Entering a finished game's result into its high-score table.
#pragma once

// Takes the game type from Session.gameType (the three record games; others record
// nothing), the result from Players.p1Score and name and colour from player
// 1. A result that enters the table sets Session.newHighScore and rewrites
// the high-score file.
void RecordHighScore();
