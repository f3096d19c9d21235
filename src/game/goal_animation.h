// The basket: the ball drops through the swishing net inside the net
// picture, then falls from rest out of the net.
#pragma once

// Pictures of the animation: 0..10 show the ball with its top 7 x step rows
// under the rim, behind mesh cell Art.net1Sequence[step]; kGoalRestPicture
// shows the net at rest without the ball.
constexpr int kGoalSteps = 11;
constexpr int kGoalRestPicture = kGoalSteps;

// Eleven steps of at least 50 ms through the mesh frames with the ball
// behind them, then the net at rest and the ball restarted under the rim.
// Blocks for its whole length. Called by the rim test right after a basket,
// before the shot is judged.
void PlayGoalAnimation();

// Composes one picture over the saved piece of the net under the rim and
// shows it in the net picture's patch under the rim (kNetPatch), in the form
// of the display in force.
void ShowGoalPicture(int picture);
