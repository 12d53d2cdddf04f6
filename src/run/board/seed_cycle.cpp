/*
 * Picks the next board's seed by stepping through the saved order, and shuffles a new order when
 * the saved one cannot be followed.
 */
#include "run/board/seed_cycle.h"

#include "engine/core/log.h"
#include "shell/util/random_choice.h"

namespace bw::Game {

Ptr<SeedData> AdvanceSeedCycle(Ptr<SeedData> saved, std::vector<int> seeds, int locationIndex) {
  const auto exists = [&seeds](int seed) { return std::ranges::find(seeds, seed) != seeds.end(); };

  if (!saved || saved->LocationIndex != locationIndex || !exists(saved->LastSeed)) {
    Log::Info("[CheckSeedData] New seed is used");
  } else if (const auto last = std::ranges::find(saved->Seeds, saved->LastSeed); last != saved->Seeds.end()) {
    // With saved seeds 4, 7, 9, a last seed of 7 gives 9, and 9 wraps round to 4.
    saved->LastSeed = last + 1 == saved->Seeds.end() ? saved->Seeds.front() : *(last + 1);
    // An update may have taken a board of the saved cycle away.
    if (exists(saved->LastSeed)) return saved;
  }

  // Seeds added since the last shuffle join only here.
  Core::ListExtensions::Shuffle(seeds);
  return Make<SeedData>(SeedData{.LocationIndex = locationIndex, .LastSeed = seeds.at(0), .Seeds = seeds});
}

}  // namespace bw::Game
