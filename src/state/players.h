// Player names (20 characters padded with blanks), scores and name colours.
#pragma once

struct PlayersRecord {
  char p1Name[24] = {};
  char p2Name[24] = {};
  int p1Score = 0, p2Score = 0;
  int p1Colour[3] = {}, p2Colour[3] = {};  // R, G, B
  // Name entry
  char editName[21] = {};
  int editCursor = 0;
  int editColour[3] = {};
  int editCharWidth = 10;
};
extern PlayersRecord Players;
