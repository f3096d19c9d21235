// The options menu's switch rules keep SHOW SHOT ZONE on only over a
// background and BACKGROUND PICTURE on only with a picture; the hide key
// takes codes 32..176; the sensitivity slider never reaches its ends.
#include <gtest/gtest.h>

#include "fixtures/ball_window_fixture.h"
#include "menu/options_menu.h"

namespace {

// Lends the options code a small bitmap as the background picture. Art.backPicture only borrows
// it; the fixture keeps ownership through picture_.
class OptionRules : public BallWindowTest {
 protected:
  // The shared pointer is cleared before the bitmap is freed, so Art never points at freed memory
  // while the base class shuts down.
  void TearDown() override {
    Art.backPicture = nullptr;
    plat::FreeBitmap(picture_);
    BallWindowTest::TearDown();
  }
  // The bitmap is made at the first load and reused after that. Unloading only detaches it from
  // Art, so switching back and forth between cases neither leaks nor frees anything.
  void LoadPicture(bool loaded) {
    if (loaded && picture_ == nullptr) picture_ = plat::MakeBitmap(4, 4);
    Art.backPicture = loaded ? picture_ : nullptr;
  }
  // Checks just the shot zone's half of the rules: the zone may be on only over a picture or a
  // frozen desktop. That the picture needs a loaded bitmap is checked apart from this, in the
  // test's loop.
  static bool InvariantHolds() {
    const bool zoneAllowed = Settings.backgroundPicture == 1 || Settings.freezeBackground == 1;
    return (Settings.showShotZone == 0 || zoneAllowed);
  }

 private:
  plat::Bitmap* picture_ = nullptr;
};

// Starts from every allowed combination of the three settings. With a picture, seven of the eight
// states are allowed; without one only states 0, 2 and 6 are, which makes ten starting points and
// thirty flips.
TEST_F(OptionRules, EverySwitchKeepsTheInvariantFromEveryState) {
  const OptionSwitch background[] = {OptionSwitch::BackgroundPicture, OptionSwitch::FreezeBackground,
                                     OptionSwitch::ShowShotZone};
  for (int loaded = 0; loaded < 2; ++loaded) {
    for (int state = 0; state < 8; ++state) {
      for (OptionSwitch option : background) {
        // The bits of state are picture, freeze and zone from the lowest up, so 5 means picture
        // on, freeze off, zone on. They are set inside the innermost loop because each flip
        // changes them.
        Settings.backgroundPicture = state & 1;
        Settings.freezeBackground = (state >> 1) & 1;
        Settings.showShotZone = (state >> 2) & 1;
        // Starting points that already break a rule are skipped, since a flip is only expected to
        // keep the rules, not to repair them.
        if (!InvariantHolds() || (Settings.backgroundPicture == 1 && loaded == 0)) continue;
        LoadPicture(loaded == 1);
        SCOPED_TRACE(testing::Message() << "picture " << loaded << " state " << state << " switch " << int(option));
        FlipOption(option);
        EXPECT_TRUE(InvariantHolds());
        if (loaded == 0) {
          EXPECT_EQ(Settings.backgroundPicture, 0);
        }
      }
    }
  }
}

// Both refused rows leave all three settings as they were. Turning off the last background also
// turns the zone off: 1, 0, 1 becomes 0, 0, 0. While the other background remains, the zone stays
// on.
TEST_F(OptionRules, SwitchCases) {
  struct Case {
    const char* what;
    bool pictureLoaded;
    int picture, freeze, zone;
    OptionSwitch flip;
    OptionRefusal refusal;
    int pictureAfter, freezeAfter, zoneAfter;
  };
  const Case cases[] = {
      {"no BACK.BMP: the picture stays off", false, 0, 0, 0, OptionSwitch::BackgroundPicture,
       OptionRefusal::PictureMissing, 0, 0, 0},
      {"with BACK.BMP the picture goes on", true, 0, 0, 0, OptionSwitch::BackgroundPicture, OptionRefusal::None, 1, 0,
       0},
      {"picture off over a frozen desktop keeps the zone", true, 1, 1, 1, OptionSwitch::BackgroundPicture,
       OptionRefusal::None, 0, 1, 1},
      {"picture off alone takes the zone with it", true, 1, 0, 1, OptionSwitch::BackgroundPicture, OptionRefusal::None,
       0, 0, 0},
      {"freeze off over the picture keeps the zone", true, 1, 1, 1, OptionSwitch::FreezeBackground, OptionRefusal::None,
       1, 0, 1},
      {"freeze off alone takes the zone with it", false, 0, 1, 1, OptionSwitch::FreezeBackground, OptionRefusal::None,
       0, 0, 0},
      {"freeze goes on without a picture", false, 0, 0, 0, OptionSwitch::FreezeBackground, OptionRefusal::None, 0, 1,
       0},
      {"no background: the zone is refused", true, 0, 0, 0, OptionSwitch::ShowShotZone,
       OptionRefusal::ShotZoneNeedsBackground, 0, 0, 0},
      {"the zone goes on over a frozen desktop", false, 0, 1, 0, OptionSwitch::ShowShotZone, OptionRefusal::None, 0, 1,
       1},
      {"the zone goes off", true, 1, 0, 1, OptionSwitch::ShowShotZone, OptionRefusal::None, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadPicture(c.pictureLoaded);
    Settings.backgroundPicture = c.picture;
    Settings.freezeBackground = c.freeze;
    Settings.showShotZone = c.zone;
    EXPECT_EQ(FlipOption(c.flip), c.refusal);
    EXPECT_EQ(Settings.backgroundPicture, c.pictureAfter);
    EXPECT_EQ(Settings.freezeBackground, c.freezeAfter);
    EXPECT_EQ(Settings.showShotZone, c.zoneAfter);
  }
}

// Expects both settings to be on after set-up, since the first flip must bring them to 0.
TEST_F(OptionRules, SoundAndPromptToggle) {
  FlipOption(OptionSwitch::Sound);
  FlipOption(OptionSwitch::PromptForName);
  EXPECT_EQ(Settings.soundEffects, 0);
  EXPECT_EQ(Settings.promptForName, 0);
  FlipOption(OptionSwitch::Sound);
  EXPECT_EQ(Settings.soundEffects, 1);
}

TEST_F(OptionRules, HideKeyTakesCodes32To176) {
  struct Case {
    std::uintptr_t code;
    bool accepted;
  };
  // Pairs 31 with 32 and 176 with 177 to pin both inclusive ends. Backspace, Enter and Escape (8,
  // 13, 27) fall below the range.
  const Case cases[] = {{31, false},  {32, true},   {'q', true}, {126, true}, {176, true},
                        {177, false}, {255, false}, {8, false},  {13, false}, {27, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Set again for each code, so that a refused code must leave "h" in place and the prompt still
    // waiting.
    Settings.hideKey = 'h';
    Menu.hideKeyPrompt = 1;
    EXPECT_EQ(AcceptHideKey(c.code), c.accepted);
    // Code 176 would read back as -80 from a signed char; the cast restores it before the
    // comparison.
    EXPECT_EQ(static_cast<unsigned char>(Settings.hideKey), c.accepted ? c.code : 'h');
    EXPECT_EQ(Menu.hideKeyPrompt, c.accepted ? 0 : 1);
  }
}

// The scale puts 2 to 8 on x 21 to 119, 98 pixels, while a drag is tested at 22 and 118. One pixel
// in gives 2 + 6/98 = 2.0612. The other way, 7.0 lies 81.67 pixels past 21, and 102.67 is cut to
// 102.
TEST_F(OptionRules, SensitivitySliderNeverReachesItsEnds) {
  EXPECT_GT(SensitivityAtSliderX(22), 2.0f);
  EXPECT_NEAR(SensitivityAtSliderX(22), 2.0612f, 1e-3);
  EXPECT_NEAR(SensitivityAtSliderX(118), 7.9388f, 1e-3);
  EXPECT_EQ(SensitivityKnobX(7.0f), 102);  // 5/6 of 98 past 21
  EXPECT_EQ(SensitivityKnobX(2.0f), 21);
  EXPECT_EQ(SensitivityKnobX(8.0f), 119);
}

}  // namespace
