// Input that comes while the title shows and start-up's art is still left
// to idle time: the game makes what the input needs at once and answers
// exactly as a game whose art was all made before its first input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/game_main.h"
#include "fixtures/started_game.h"
#include "game/ticker.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/menu.h"
#include "state/windows.h"

namespace {

class EarlyInput : public StartedGame {
 protected:
  void Configure(sim::Config& config) override {
    config.idleWorkWaits = idleWorkWaits;
    config.scale = scale;
  }

  // What a game shows and keeps after the input.
  struct Outcome {
    bool running;
    int menuActive, titleShowing;
    plat::Rect ball;
    plat::Bitmap screen;
    std::map<std::string, std::string> files;  // the data folder, file by file
  };

  Outcome Run(bool early, void (*input)()) {
    idleWorkWaits = early;
    DesktopTicker = FullScreenTicker = TickerState{};  // no text left from the last run
    Restart();
    // The early game's first input comes before its art.
    EXPECT_EQ(Art.startUpArtDue, early);
    input();
    const bool running = Pump(60);
    Outcome outcome{running, Menu.active, Menu.titleShowing, {}, sim::Composite(), DataFiles()};
    if (plat::Window* ball = sim::WindowByTitle("Dunkadoo")) outcome.ball = plat::PopupRect(ball);
    return outcome;
  }

  std::map<std::string, std::string> DataFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Home())) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
  }

  bool idleWorkWaits = false;
  int scale = 1;
};

// Main-loop passes within an input, until the game quits.
void Passes(int most) {
  int exitCode = 0;
  for (int i = 0; i < most && RunMainLoopPass(&exitCode); ++i) {
  }
}

void ClickTheBall() {
  sim::MovePointer(400, 400);  // the title's play area
  sim::PressButton(true, true);
  sim::PressButton(true, false);
}
void DragAndThrow() {
  ClickTheBall();
  Passes(3);
  sim::MovePointer(300, 300);
  sim::PressButton(true, true);
  for (int i = 1; i <= 5; ++i) sim::MovePointer(300 + 20 * i, 300 - 15 * i), Passes(1);
  sim::PressButton(true, false);
}
void Escape() { sim::PressKey(27); }
void EscapeTwice() { sim::PressKey(27), sim::PressKey(27); }
void CloseRequest() { sim::RequestClose(); }
void RightClick() {
  sim::MovePointer(400, 400);
  sim::PressButton(false, true);
  sim::PressButton(false, false);
}
void ScaleThenClick() {
  sim::ChangeScale(2);
  ClickTheBall();
}
void CoveredThenClick() {
  sim::AddForeignWindow(300, 300, 200, 100, 5);  // the title repaints when it goes
  Passes(20);
  ClickTheBall();
}

TEST_F(EarlyInput, AnswersAsAGameWithAllItsArt) {
  const struct {
    const char* name;
    void (*input)();
  } inputs[] = {
      {"click the ball", ClickTheBall},        {"drag and throw", DragAndThrow}, {"Escape", Escape},
      {"Escape twice: quit", EscapeTwice},     {"close at once", CloseRequest},  {"right click", RightClick},
      {"change of scale, click", ScaleThenClick}, {"covered, idle, click", CoveredThenClick},
  };
  for (int startScale : {1, 2}) {
    scale = startScale;
    for (const auto& input : inputs) {
      SCOPED_TRACE(std::string(input.name) + " at scale " + std::to_string(startScale));
      const Outcome made = Run(false, input.input);
      const Outcome early = Run(true, input.input);
      EXPECT_EQ(early.running, made.running);
      EXPECT_EQ(early.menuActive, made.menuActive);
      EXPECT_EQ(early.titleShowing, made.titleShowing);
      EXPECT_EQ(early.ball.left, made.ball.left);
      EXPECT_EQ(early.ball.top, made.ball.top);
      EXPECT_EQ(early.ball.right, made.ball.right);
      EXPECT_EQ(early.ball.bottom, made.ball.bottom);
      EXPECT_EQ(early.screen.width, made.screen.width);
      EXPECT_TRUE(early.screen.pixels == made.screen.pixels);
      EXPECT_EQ(early.files, made.files);
    }
  }
}

// The first idle wait at the title makes all of start-up's art, and the
// menu pictures after it.
TEST_F(EarlyInput, IdleTimeAtTheTitleMakesTheArt) {
  idleWorkWaits = true;
  Restart();
  ASSERT_TRUE(Art.startUpArtDue);
  Pump(3);
  EXPECT_EQ(Menu.titleShowing, 1);
  EXPECT_FALSE(Art.startUpArtDue);
  EXPECT_NE(Art.ballSprite, nullptr);
  EXPECT_NE(Art.net, nullptr);
  EXPECT_FALSE(Art.menuPicturesDue);
  for (int kind = 1; kind < 9; ++kind) EXPECT_NE(Art.kindStrip[kind], nullptr) << kind;
}

}  // namespace
