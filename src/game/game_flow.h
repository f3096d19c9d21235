// The rules of the game types (GameType in state/session.h): shot verdicts,
// game ends, the start of a game.
#pragma once

// Once per game frame, after the ball has been drawn, while a game is on
// (not free play): ends a timed game, and arms, launches and judges
// the shots of CONSECUTIVE SHOTS and 2 PLAYER.
void CheckGame();

// The verdict on a shot. Called by the rim test after the goal animation,
// by the flight step on a floor bounce and by the grab while a shot of
// CONSECUTIVE SHOTS or 2 PLAYER is pending, and by CheckGame.
void JudgeShot();

// A pending shot of CONSECUTIVE SHOTS or 2 PLAYER is judged now: called on
// a floor bounce and when the ball is picked up.
void JudgePendingShot();

// Opens menu mode on the game-over screen.
void EndGame();

// The GO! of the instructions screen, before play resumes there: the game
// starts afresh with zero scores and clock and every setting at its default.
void ResetForNewGame();

// A click on the game-over screen, before play resumes there: CONSECUTIVE
// SHOTS goes on with a fresh streak, every other game type returns to free
// play.
void ChooseGameAfterGameOver();
