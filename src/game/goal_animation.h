// The basket: the ball drops through the swishing net inside the net
// picture, then falls from rest out of the net.
#pragma once

// Eleven steps of at least 50 ms through the mesh frames with the ball
// behind them, then the net at rest and the ball restarted under the rim.
// Blocks for its whole length. Called by the rim test right after a basket,
// before the shot is judged.
void PlayGoalAnimation();
