#include "progression/stats/power_modifiers.h"

#include <algorithm>
#include <limits>

#include "engine/core/math.h"

namespace bw::Game {

int PowerModifiersModel::PowerOf(const StatValues& stats) const {
  constexpr int Step = 5;
  float sum = 0;
  for (StatName stat : {StatName::Damage, StatName::Protection, StatName::MaxHealth}) {
    if (stats.contains(stat)) sum += stats.at(stat) * PowerModificators.at(stat);
  }
  // Whole steps; a sum past an int's range, as from bonuses at the top of theirs, stops at its end.
  constexpr int MostSteps = std::numeric_limits<int>::max() / Step;
  return Step * std::clamp(RoundToInt(sum / Step), -MostSteps, MostSteps);
}

}  // namespace bw::Game
