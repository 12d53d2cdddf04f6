#include "progression/stats/power_modifiers.h"

#include <cmath>

namespace bw::Game {

int PowerModifiersModel::PowerOf(const StatValues& stats) const {
  constexpr int Step = 5;
  float sum = 0;
  for (StatName stat : {StatName::Damage, StatName::Protection, StatName::MaxHealth}) {
    if (stats.contains(stat)) sum += stats.at(stat) * PowerModificators.at(stat);
  }
  return Step * static_cast<int>(std::nearbyint(sum / Step));
}

}  // namespace bw::Game
