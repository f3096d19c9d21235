// Menu mode and the screen flags. More than one flag can be 1 at a time
// (mainMenu stays 1 during play and under the title): a message goes to the
// first screen, in the dispatcher's order, that is up and takes it.
#pragma once

#include <cstdint>

struct MenuRecord {
  int active = 0;  // menu mode: the menu frame runs instead of the game frame
  int reopen = 1;  // the next menu message first erases the ball
  // Screens in the dispatcher's order
  int titleShowing = 1;
  int mainMenu = 1;  // also 1 during play
  int games = 0, standardGames = 0, namePrompt = 0, internet = 0, customize = 0, help = 0;
  int helpPlay = 0, helpShot = 0, helpInternet = 0, helpOptions = 0, helpDesktop = 0, helpShotZone = 0, helpAbout = 0;
  // ...then these, with the game-over screen (Session.gameOverScreen) after highScores
  int nameEntry = 0, options = 0, highScores = 0, instructions = 0, scoreLimit = 0, playerNames = 0, ballSelect = 0;
  int resetConfirm = 0, hideKeyPrompt = 0;  // boxes over the high-score view and the options
  // Panel placement and pointer
  int panelX = 0, panelY = 0;  // top-left corner shared by the panels
  int mouseX = 0, mouseY = 0;  // client position of the last examined button-up or move
  int clickX = 0, clickY = 0;
  int linkHover = 0;                             // pointer over a help link: next cursor request shows the link cursor
  int ignoreMouseMove = 0, ballSizeChanged = 0;  // customize screen
  // Animations of the menu frame
  std::uint32_t animTick = 0, lightsTick = 0;
  int lightsFrame = 0, previewFrame = 0;
  int rollRows = 0, rollOffset = 0, rollScrolling = 0;
  int highScoreCategory = 1;
};
extern MenuRecord Menu;
