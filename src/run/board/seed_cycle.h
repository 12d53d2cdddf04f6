// Which of a location's pre-made boards comes next: all of them in a shuffled order, then that order again.
#pragma once

#include <vector>

#include "run/level/saved_records.h"

namespace bw::Game {

// Moves `saved` on to its next seed, or starts a new cycle when it is absent or does not fit the location and its
// `seeds` any more. Throws when there are no seeds.
Ptr<SeedData> AdvanceSeedCycle(Ptr<SeedData> saved, std::vector<int> seeds, int locationIndex);

}  // namespace bw::Game
