// A 1024 x 738 work area with the net at the right edge, the default ball
// and the default flight parameters, on a fresh simulated desktop with no
// windows.
#pragma once

#include <gtest/gtest.h>

#include "fixtures/start_up_court.h"
#include "platform/sim/sim.h"
#include "state/ball.h"
#include "state/court.h"
#include "state/display.h"
#include "state/physics.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/throw.h"

inline sim::Config ConfigStartingAt(std::uint32_t tick) {
  sim::Config config;
  config.startTick = tick;
  return config;
}

class PhysicsTest : public StartUpCourt {
 protected:
  // Start-up's court, flight parameters and ball size, with the ball and
  // every other record at rest.
  void SetUp() override {
    StartUpCourt::SetUp();
    Physics = StartUp().physics;
    Ball.radius = StartUp().ball.radius;
    Throw.grabOffset = StartUp().throwing.grabOffset;
    Settings.soundEffects = 1;
    sim::TakeSounds();
  }

  // Points 1 front rim, 2 back rim, 3 backboard corner.
  static void SetRimPoint(int n, int x, int h) {
    Court.rimPoint[n][0] = x;
    Court.rimPoint[n][1] = h;
  }

  // Puts the ball's centre at (cx, ch) with lastX / lastH one step earlier
  // at (lastCx, lastCh), so the contact code sees where it came from.
  static void PlaceCentre(int cx, int ch, int lastCx, int lastCh) {
    Ball.x = float(cx - Ball.radius);
    Ball.h = float(ch + Ball.radius);
    Ball.lastX = lastCx - Ball.radius;
    Ball.lastH = lastCh + Ball.radius;
  }
};
