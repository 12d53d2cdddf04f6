// A restless player: random taps on buttons and on nothing, drags, pauses, wall-clock jumps both ways, and a network
// that comes and goes. Through all of it the game may log no error and must keep stepping.
#pragma once

#include <cstdint>
#include <string>

#include "drive/driver.h"

namespace bw::drive {

struct MonkeyTally {
  int64_t Touches = 0, Drags = 0, Pauses = 0, ClockJumps = 0, NetworkChanges = 0;

  std::string Summary() const;
};

// Makes that many moves, each with a little game time after it, from the driver's seed. Throws a `Failure` at the
// first logged error.
MonkeyTally PlayMonkey(Driver& game, int64_t moves);

}  // namespace bw::drive
