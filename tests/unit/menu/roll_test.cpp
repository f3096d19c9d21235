// The high-score roll: the strip grows from window row 349 for 150 steps,
// then scrolls through the canvas, and after 601 steps the next category
// follows, 1, 2, 3 and back to 1.
#include <gtest/gtest.h>

#include "fixtures/ball_window_fixture.h"
#include "menu/high_score_view.h"

namespace {

using Roll = BallWindowTest;

void Steps(int n) {
  for (int i = 0; i < n; ++i) RollHighScores();
}

TEST_F(Roll, GrowsThenScrollsThenCyclesTheCategories) {
  Menu.highScores = 1;
  Menu.highScoreCategory = 1;
  Steps(150);
  EXPECT_EQ(Menu.rollRows, 150);
  EXPECT_EQ(Menu.rollScrolling, 0);
  EXPECT_EQ(Menu.rollOffset, 0);
  Steps(1);
  EXPECT_EQ(Menu.rollRows, 150);
  EXPECT_EQ(Menu.rollScrolling, 1);
  EXPECT_EQ(Menu.rollOffset, 1);
  Steps(449);
  EXPECT_EQ(Menu.rollOffset, 450);
  EXPECT_EQ(Menu.highScoreCategory, 1);
  Steps(1);  // step 601
  EXPECT_EQ(Menu.highScoreCategory, 2);
  EXPECT_EQ(Menu.rollRows, 0);
  EXPECT_EQ(Menu.rollOffset, 0);
  EXPECT_EQ(Menu.rollScrolling, 0);
  Steps(601);
  EXPECT_EQ(Menu.highScoreCategory, 3);
  Steps(601);
  EXPECT_EQ(Menu.highScoreCategory, 1);
}

TEST_F(Roll, TheStripShowsTheCanvasFromItsOffsetUpward) {
  plat::MovePopup(Windows.ball, 0, 0, 500, 400);
  const plat::Colour marked{10, 200, 30};
  plat::FillBox(Art.canvasDC, 0, 0, 500, 500, {0, 0, 0});
  plat::FillBox(Art.canvasDC, 0, 10, 500, 11, marked);  // canvas row 10
  Steps(11);
  plat::Dc* dc = plat::GetWindowDc(Windows.ball);
  EXPECT_EQ(plat::GetPixel(dc, 100, 349), plat::OpaquePixel(marked));
  EXPECT_EQ(plat::GetPixel(dc, 100, 348), plat::OpaquePixel({0, 0, 0}));
  // The strip spans x 5..494 only.
  EXPECT_FALSE(plat::IsOpaque(plat::GetPixel(dc, 4, 349)));
  EXPECT_FALSE(plat::IsOpaque(plat::GetPixel(dc, 495, 349)));
  plat::ReleaseWindowDc(Windows.ball, dc);
  // Scrolling: each step copies 151 rows from the offset to window row 199,
  // then moves the offset on. After offset 10 the marked row is the top one.
  Steps(150);
  ASSERT_EQ(Menu.rollOffset, 11);
  dc = plat::GetWindowDc(Windows.ball);
  EXPECT_EQ(plat::GetPixel(dc, 100, 199), plat::OpaquePixel(marked));
  EXPECT_EQ(plat::GetPixel(dc, 100, 200), plat::OpaquePixel({0, 0, 0}));
  plat::ReleaseWindowDc(Windows.ball, dc);
}

}  // namespace
