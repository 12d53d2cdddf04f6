/*
 * Looks up rarity multipliers and prepares the loaded equipment tables for use. LinkEquipment
 * first copies the rows of each table into a dictionary keyed by level or step, then points every
 * item kind at its tables.
 */
#include "progression/equipment/equip_config.h"

#include "state/config/system_model.h"

namespace bw::Game {

float EquipRarityStatsMultiplier::GetMultiplier(Rarity rarity) const {
  switch (rarity) {
    case Rarity::Common: return Common;
    case Rarity::Uncommon: return Uncommon;
    case Rarity::Rare: return Rare;
    case Rarity::Epic: return Epic;
    // A rarity without a field of its own leaves the stats unscaled.
    default: return 1;
  }
}

void LinkEquipment(Core::SystemModel& model) {
  for (auto& [id, table] : model.EquipProgressionConfig->Configs) {
    // If two rows share a level, the later one wins.
    for (const auto& entry : table->Levels) table->LevelsDictionary[entry.Level] = entry;
  }
  for (auto& [id, table] : model.EquipPriceConfig->Configs) {
    for (const auto& entry : table->LevelPrices) table->LevelPricesDictionary[entry.Level] = entry;
  }
  for (auto& [id, table] : model.EquipLimitConfig->Configs) {
    for (const auto& step : table->Limits) table->LimitsDictionary[step.Id] = step;
  }
  for (auto& [id, kind] : model.EquipsConfig->Configs) {
    kind->EquipLimit = model.EquipLimitConfig->Configs.at(kind->LimitConfig);
    kind->EquipPrice = model.EquipPriceConfig->Configs.at(kind->PriceConfig);
    kind->EquipProgression = model.EquipProgressionConfig->Configs.at(kind->ProgressionConfig);
    kind->EquipRarityStatsMultiplier = model.EquipRarityStatsMultiplier;
    // Only the rarities listed for the kind get an entry, so the others carry no bonus.
    for (const auto& [rarity, bonusId] : kind->RarityConfig) {
      kind->EquipRarities[rarity] = model.EquipRarityConfig->Configs.at(bonusId);
    }
  }
}

}  // namespace bw::Game
