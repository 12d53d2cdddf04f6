/*
 * Adds upgrades, equipment and bonuses to the hero's base stats. The home screen's values are
 * cached: changes of equipment or upgrades only set a flag, and the next GetAllStatsValues call
 * rebuilds the cache, announces the change and renews the statistics string. GetAllStats bypasses
 * that cache and writes the results into the properties it is given. Both share AddPurchases, so
 * the same order of bonuses applies to each.
 */
#include "progression/stats/stats_controller.h"

#include "abilities/characters/character_data.h"
#include "engine/core/strings.h"
#include "progression/equipment/equip_controller.h"
#include "progression/upgrades/upgrades_controller.h"
#include "services/analytics/statistic_data.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"

namespace bw::Game {

void StatsController::OnInit() {
  auto& user = _userController->User();
  auto& inventory = *user.GameData->EquipsData;
  const auto markChanged = [this] { _statsChanged = true; };
  inventory.Equipped.Subscribe(*this, markChanged);
  inventory.EquippedUpgrade.Subscribe(*this, markChanged);
  inventory.EquippedMerged.Subscribe(*this, markChanged);
  user.UpgradesData->Upgraded.Subscribe(*this, markChanged);
  // The flag starts as true, so this call fills the cache that GetPower reads.
  GetAllStatsValues(user.CharacterData->BaseStatsData);
}

// While the cache is fresh the argument is not looked at, so passing another table does not cause
// a rebuild.
const StatValues& StatsController::GetAllStatsValues(const StatTable& stats) {
  if (!_statsChanged) return _cachedStats;

  StatValues values;
  // AddPurchases skips stats that are absent, so each one starts at zero to let a purchase raise a
  // stat that the base lacks.
  for (StatName stat : EnumValues<StatName>()) values[stat] = 0;
  for (const auto& [stat, property] : stats) values[stat] = property->Value();
  AddPurchases(values);

  _cachedStats = std::move(values);
  // The cache and the flag are settled before StatsChanged, so a listener that asks for the stats
  // gets the new values instead of starting another rebuild.
  _statsChanged = false;
  _userController->User().CharacterData->StatsChanged();
  UpdateStatsString();
  return _cachedStats;
}

StatTable StatsController::GetAllStats(const StatTable& stats) const {
  StatValues values;
  for (const auto& [stat, property] : stats) values[stat] = property->Value();
  AddPurchases(values);
  // Every key is present, since values was filled from the same table and AddPurchases adds none.
  for (const auto& [stat, property] : stats) property->Set(values.at(stat));
  return stats;
}

float StatsController::GetPower() const {
  return static_cast<float>(_configsController->SystemModel().PowerModifiersModel->PowerOf(_cachedStats));
}

// The order matters because Multiply acts on the sum so far. Base 100, upgrade 20 and item 30 make
// 150; a Plus of 10 and then a Multiply of 0.1 give 176, while the reverse order gives 175.
void StatsController::AddPurchases(StatValues& stats) const {
  const auto add = [&stats](const StatValues& gains) {
    for (const auto& [stat, gain] : gains) {
      if (stats.contains(stat)) stats[stat] += gain;
    }
  };
  add(_upgradesController->GetStats());
  for (const StatValues& item : _equipController->GetStats()) add(item);

  for (const auto& bonus : _equipController->GetBonuses()) {
    if (!stats.contains(bonus->Stat)) continue;
    if (bonus->Formula == StatFormula::Plus) stats[bonus->Stat] += bonus->Value;
    if (bonus->Formula == StatFormula::Multiply) stats[bonus->Stat] *= 1 + bonus->Value;
  }
}

void StatsController::UpdateStatsString() {
  std::vector<std::string> entries;
  for (const auto& [stat, value] : _cachedStats) entries.push_back(Format("{0}_{1}", EnumName(stat), value));
  _userController->User().StatisticData->StatsString = Join(entries, "/");
}

}  // namespace bw::Game
