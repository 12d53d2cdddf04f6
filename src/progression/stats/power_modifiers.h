// Power is the one number that sums up a hero or an item: a weighted sum of three stats, in steps of five.
#pragma once

#include "abilities/characters/stat_name.h"
#include "engine/core/ordered_map.h"
#include "engine/json/record.h"

namespace bw::Game {

using StatValues = OrderedMap<StatName, float>;

struct PowerModifiersModel {
  StatValues PowerModificators;  // must hold Damage, Protection and MaxHealth

  // A stat that is absent counts as zero.
  int PowerOf(const StatValues& stats) const;

  BW_RECORD(PowerModificators);
};

}  // namespace bw::Game
