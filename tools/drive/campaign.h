// The bot's way through the islands, written down run by run for scripts/balance.
#pragma once

#include <ostream>

#include "drive/driver.h"

namespace bw::drive {

// Plays until the last island has fallen, or for that many runs, and writes a line of `name=value` pairs for each.
void PlayCampaign(Driver& game, int mostRuns, std::ostream& out);

}  // namespace bw::drive
