// The shared buffers of the file-field converters (options file, high-score
// file, score transfer).
#pragma once

struct PersistRecord {
  char text[6] = "00000";  // five characters and a terminator: the converters' output
  int number = 0;          // input of FormatInt5
  float real = 0.0f;       // input of FormatReal5 and FormatVersion5
};
extern PersistRecord Persist;
