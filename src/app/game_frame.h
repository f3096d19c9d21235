// One frame of play, paced to at least 15 ms.
#pragma once

#include <cstdint>

constexpr std::uint32_t kFrameMs = 15;
// While the ball lies still nothing needs 15 ms frames: a frame then sleeps
// on until the ticker's next step (every fourth 15 ms frame at the most)
// unless a message comes first.
constexpr std::uint32_t kRestFrameMs = 60;

void RunGameFrame();
