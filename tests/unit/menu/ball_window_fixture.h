// A fresh simulated desktop, its data folder empty, with the ball window and
// the few drawing objects the later screens draw into, every record reset
// and the few values they read taken from start-up.
#pragma once

#include <gtest/gtest.h>

#include "fixtures/records.h"
#include "fixtures/started_game.h"
#include "fixtures/temp_home.h"
#include "platform/messages.h"
#include "platform/sim/sim.h"
#include "platform/window.h"
#include "state/art.h"
#include "state/ball.h"
#include "state/menu.h"
#include "state/physics.h"
#include "state/players.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/windows.h"

class BallWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const StartUpValues& start = StartUpRecords();
    sim::Config config;
    config.home = home_.path().string();
    sim::Reset(config);
    ResetAllRecords();
    plat::RegisterWindowClass(plat::DefaultProcessing, "BALL");
    Windows.ball = plat::CreatePopup("Dunkadoo", 100, 100, 300, 300, true);
    plat::ShowPopup(Windows.ball, true);
    Settings.mouseSensitivityMin = start.settings.mouseSensitivityMin;
    Settings.mouseSensitivityMax = start.settings.mouseSensitivityMax;
    Physics.pixelsPerMetre = start.physics.pixelsPerMetre;
    Ball.size = start.ball.size;
    canvas_ = plat::MakeBitmap(500, 500);
    Art.canvasDC = plat::MakeMemoryDc();
    plat::SelectBitmap(Art.canvasDC, canvas_);
  }
  void TearDown() override {
    plat::FreeDc(Art.canvasDC);
    plat::FreeBitmap(canvas_);
    Art = ArtRecord{};
    plat::DestroyPopup(Windows.ball);
    Windows = WindowsRecord{};
  }

  // The menu record at its start but with no screen up, not even the title
  // or the main menu, so that the dispatcher offers a message to the screens
  // a test sets.
  static void NoScreenUp() {
    Menu = MenuRecord{};
    Menu.titleShowing = Menu.mainMenu = Menu.reopen = 0;
  }

  // The data folder of the options and high-score files.
  TempHome home_;

 private:
  plat::Bitmap* canvas_ = nullptr;
};
