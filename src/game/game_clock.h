// The game clock: counts seconds while game frames run.
#pragma once

#include <cstdint>

// A game begins: its first second ends one second from now.
void StartClock();
void TickClock(std::uint32_t frameTick);
