// The options as a first run has them, and the ranges that the options menu
// and the options file keep them in.
#pragma once

constexpr float kSensitivityDefault = 7.0f;
constexpr float kSensitivityMin = 2.0f, kSensitivityMax = 8.0f;
// The character codes that can be the hide key.
constexpr int kHideKeyFirst = 32, kHideKeyLast = 176;

// Sets the player names, colours and scores and every option that the
// options file keeps to their built-in values. Start-up calls it before it
// reads the file, so a first run writes these values.
void SetBuiltInDefaults();
