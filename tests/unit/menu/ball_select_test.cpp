// Ball kinds: the arrows wrap, free play changes size and gravity for a few
// kinds, a game keeps every kind at 51 and standard gravity, and the kind's
// strip becomes the current strip.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/ball_window_fixture.h"
#include "menu/ball_select.h"
#include "resources/resources.h"

namespace {

// Sets the ball kind and game type, runs the selection, then reads back the size, the gravity and
// the picture selected into the strip DC. The fixture lends Art a blank strip for kinds 1 to 8.
// Kind 0 gets none, so its picture has to come from the resources.
class BallKinds : public BallWindowTest {
 protected:
  void SetUp() override {
    BallWindowTest::SetUp();
    Art.ballStripDC = plat::MakeMemoryDc();
    for (int kind = 1; kind < kBallKinds; ++kind) {
      strips[kind].reset(plat::MakeBitmap(663, 51));
      Art.kindStrip[kind] = strips[kind].get();
    }
  }
  // The DC goes first, while the strips selected into it still exist. The strips themselves are
  // freed later, with the fixture object, so Art must let go of its borrowed pointers here.
  void TearDown() override {
    plat::FreeDc(Art.ballStripDC);
    Art.ballStrip = nullptr;
    for (const plat::Bitmap*& strip : Art.kindStrip) strip = nullptr;
    BallWindowTest::TearDown();
  }
  // The strips Art borrows.
  std::unique_ptr<plat::Bitmap, void (*)(plat::Bitmap*)> strips[kBallKinds]{
      {nullptr, plat::FreeBitmap}, {nullptr, plat::FreeBitmap}, {nullptr, plat::FreeBitmap},
      {nullptr, plat::FreeBitmap}, {nullptr, plat::FreeBitmap}, {nullptr, plat::FreeBitmap},
      {nullptr, plat::FreeBitmap}, {nullptr, plat::FreeBitmap}, {nullptr, plat::FreeBitmap}};
  // Gravity in pixels: -9.8 times the fixture's 85 pixels per metre, or -833. Kind 3 in free play
  // halves it to -416.5.
  static float Standard() { return -9.8f * 85.0f; }
};

TEST_F(BallKinds, ArrowsWrap) {
  EXPECT_EQ(PreviousBallKind(0), 8);
  EXPECT_EQ(NextBallKind(0), 1);
  EXPECT_EQ(NextBallKind(8), 0);
  EXPECT_EQ(PreviousBallKind(8), 7);
}

TEST_F(BallKinds, SizeAndGravityByKindAndGameType) {
  struct Case {
    int kind, gameType, size;
    float gravityFactor;
  };
  // Game type 0 is free play. The last three rows repeat kinds 3, 7 and 4 inside a game, where
  // their own size and gravity must not apply.
  const Case cases[] = {
      {3, 0, 62, 0.5f}, {4, 0, 25, 0.9f}, {5, 0, 31, 0.8f}, {7, 0, 51, 2.0f}, {0, 0, 51, 1.0f},
      {1, 0, 51, 1.0f}, {8, 0, 51, 1.0f}, {3, 1, 51, 1.0f}, {7, 4, 51, 1.0f}, {4, 3, 51, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " game " << c.gameType);
    Session.gameType = c.gameType;
    Settings.ballKind = c.kind;
    SelectBallKind();
    EXPECT_EQ(Physics.ballSizeWanted, c.size);
    EXPECT_EQ(Physics.ballSizeSlider, float(c.size));
    EXPECT_FLOAT_EQ(Physics.gravity, Standard() * c.gravityFactor);
    EXPECT_EQ(Physics.gravitySlider, Physics.gravity);
  }
}

TEST_F(BallKinds, TheKindsStripBecomesCurrentAndTheBasketballsIsTheResources) {
  for (int kind = 1; kind < kBallKinds; ++kind) {
    Settings.ballKind = kind;
    SelectBallKind();
    EXPECT_EQ(plat::SelectedPicture(Art.ballStripDC), Art.kindStrip[kind]);
  }
  Settings.ballKind = 0;
  SelectBallKind();
  ASSERT_NE(Art.ballStrip, nullptr);
  EXPECT_EQ(Art.ballStrip, res::FindPicture("BALLS"));
  EXPECT_EQ(plat::SelectedPicture(Art.ballStripDC), Art.ballStrip);
  EXPECT_EQ(Art.ballStrip->width, 663);
}

TEST_F(BallKinds, AFullRoundBackToTheBasketballRestoresTheStandardBall) {
  Settings.ballKind = 0;
  // Nine steps from 0 visit 1 to 8 and wrap to 0, passing the kinds that alter size or gravity, so
  // nothing of theirs may linger.
  for (int step = 0; step < kBallKinds; ++step) {
    Settings.ballKind = NextBallKind(Settings.ballKind);
    SelectBallKind();
  }
  EXPECT_EQ(Settings.ballKind, 0);
  EXPECT_EQ(Physics.ballSizeWanted, 51);
  EXPECT_FLOAT_EQ(Physics.gravity, Standard());
}

TEST_F(BallKinds, PreviewTurnsOneCellAStepAndWraps) {
  Art.ballSprite = plat::MakeBitmap(202, 101);
  Art.ballSpriteDC = plat::MakeMemoryDc();
  plat::SelectBitmap(Art.ballSpriteDC, Art.ballSprite);
  // A strip of 663 pixels holds 13 cells of 51, so this many steps cannot end at 1 without a wrap.
  for (int step = 1; step <= 13; ++step) SpinBallPreview();
  EXPECT_EQ(Menu.previewFrame, 1);
  plat::FreeDc(Art.ballSpriteDC);
  plat::FreeBitmap(Art.ballSprite);
  Art.ballSpriteDC = nullptr;
  Art.ballSprite = nullptr;
}

}  // namespace
