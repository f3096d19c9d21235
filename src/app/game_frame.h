// One frame of play, paced to at least 15 ms.
#pragma once

#include <cstdint>

constexpr std::uint32_t kFrameMs = 15;

void RunGameFrame();
