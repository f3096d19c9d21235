// The options as a first run has them, and the ranges that the options menu
// and the options file keep them in.
#pragma once

constexpr float kSensitivityDefault = 7.0f;
constexpr float kSensitivityMin = 2.0f, kSensitivityMax = 8.0f;
// BALL SIZE in pixels; the ball-sized drawing buffers are made for the
// largest, so that no ball needs new ones.
constexpr int kBallSizeDefault = 51, kBallSizeMin = 41, kBallSizeMax = 101;
// BALL SPEED: the limit of each launch velocity component, px/s.
constexpr float kThrowSpeedDefault = 1300.0f, kThrowSpeedMin = 600.0f, kThrowSpeedMax = 2500.0f;
constexpr float kWindDefault = 1.0f, kWindMin = -100.0f, kWindMax = 100.0f;
// The character codes that can be the hide key.
constexpr int kHideKeyFirst = 32, kHideKeyLast = 176;

// Sets the player names, colours and scores and every option that the
// options file keeps to their built-in values. Start-up calls it before it
// reads the file, so a first run writes these values.
void SetBuiltInDefaults();
