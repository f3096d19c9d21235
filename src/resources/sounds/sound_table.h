// The game's sounds by name, made afresh each call; res::FindSound makes
// each once and keeps it for the run.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {

// A complete WAVE file of the named sound; empty for an unknown name.
std::vector<std::uint8_t> SynthesizeSound(const char* name);

}  // namespace snd
