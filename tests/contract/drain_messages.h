// The main loop's handling of messages, for tests of the platform: takes and
// dispatches whatever waits (at most 100) and returns the ids taken, MsgQuit
// for a quit; mouse moves are left out of the ids unless asked for.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/messages.h"

inline std::vector<std::uint32_t> DrainMessages(bool withMoves = true) {
  std::vector<std::uint32_t> ids;
  plat::Message message;
  for (int i = 0; i < 100 && plat::PeekMsg(&message); ++i) {
    if (!plat::TakeMsg(&message)) {
      ids.push_back(plat::MsgQuit);
      continue;
    }
    if (withMoves || message.id != plat::MsgMouseMove) ids.push_back(message.id);
    plat::DispatchMsg(message);
  }
  return ids;
}
