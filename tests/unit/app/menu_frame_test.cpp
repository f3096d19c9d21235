// The menu frame's two animations: the ball preview turns a cell when more
// than 200 ms have passed, the high-score roll steps after more than 30 ms
// and the lights change after more than 150 ms, but only in a roll step;
// while the Reset question is up nothing moves.
#include <gtest/gtest.h>

#include "app/menu_frame.h"
#include "fixtures/ball_window_fixture.h"
#include "platform/services.h"

namespace {

using MenuFrame = BallWindowTest;

// Runs the menu frame once per simulated millisecond.
void RunFor(int ms) {
  for (int i = 0; i < ms; ++i) {
    sim::Advance(1);
    RunMenuFrame();
  }
}

TEST_F(MenuFrame, PreviewTurnsEvery201Ms) {
  Menu.ballSelect = 1;
  Menu.animTick = plat::TickCount();
  RunFor(200);
  EXPECT_EQ(Menu.previewFrame, 0);
  RunFor(1);
  EXPECT_EQ(Menu.previewFrame, 1);
  RunFor(201 * 11);
  EXPECT_EQ(Menu.previewFrame, 0);  // twelve cells, then the first again
}

TEST_F(MenuFrame, RollStepsEvery31MsAndTheLightsOnlyInARollStep) {
  Menu.highScores = 1;
  Menu.animTick = Menu.lightsTick = plat::TickCount();
  RunFor(31);
  EXPECT_EQ(Menu.rollRows, 1);
  EXPECT_EQ(Menu.lightsFrame, 0);
  RunFor(31 * 4);  // 155 ms in: the fifth roll step is the first past 150 ms
  EXPECT_EQ(Menu.rollRows, 5);
  EXPECT_EQ(Menu.lightsFrame, 1);
  RunFor(31 * 15);
  EXPECT_EQ(Menu.rollRows, 20);
  EXPECT_EQ(Menu.lightsFrame, 0);  // 1, 2, 3, then back to 0
}

TEST_F(MenuFrame, NothingMovesWhileTheResetQuestionIsUp) {
  Menu.highScores = 1;
  Menu.resetConfirm = 1;
  Menu.animTick = Menu.lightsTick = plat::TickCount();
  RunFor(1000);
  EXPECT_EQ(Menu.rollRows, 0);
  EXPECT_EQ(Menu.lightsFrame, 0);
}

}  // namespace
