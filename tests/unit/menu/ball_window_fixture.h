// A fresh simulated desktop, its data folder empty, with the ball window and the few drawing
// objects the later screens draw into, and every record they read
// back at its start-up value.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    home_ = std::filesystem::temp_directory_path() /
            ("dunkadoo-ball-window-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(home_);
    sim::Config config;
    config.home = home_.string();
    sim::Reset(config);
    plat::RegisterWindowClass(plat::DefaultProcessing, "BALL");
    Windows = WindowsRecord{};
    Windows.ball = plat::CreatePopup("Dunkadoo", 100, 100, 300, 300, true);
    plat::ShowPopup(Windows.ball, true);
    Menu = MenuRecord{};
    Session = SessionRecord{};
    Settings = SettingsRecord{};
    Settings.mouseSensitivityMin = 2.0f;
    Settings.mouseSensitivityMax = 8.0f;
    Players = PlayersRecord{};
    Physics = PhysicsRecord{};
    Physics.pixelsPerMetre = 85.0f;
    Ball = BallRecord{};
    Ball.size = 51;
    Art = ArtRecord{};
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
    std::error_code error;
    std::filesystem::remove_all(home_, error);
  }

  // The menu record at its start but with no screen up, not even the title
  // or the main menu, so that the dispatcher offers a message to the screens
  // a test sets.
  static void NoScreenUp() {
    Menu = MenuRecord{};
    Menu.titleShowing = Menu.mainMenu = Menu.reopen = 0;
  }

  // The data folder of the options and high-score files.
  std::filesystem::path home_;

 private:
  plat::Bitmap* canvas_ = nullptr;
};
