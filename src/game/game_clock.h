// The game clock: counts seconds while game frames run.
#pragma once

#include <cstdint>

void TickClock(std::uint32_t frameTick);
