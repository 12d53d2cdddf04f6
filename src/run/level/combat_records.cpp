/*
 * Completes an enemy's stat table with defaults and then copies the prepared data into the enemy
 * being spawned. The defaults go into the source's own table first, so both sides end up with
 * them.
 */
#include "run/level/combat_records.h"

namespace bw::Game {
namespace {

void AddDefaultStats(StatTable& stats, BattleEnemyType enemyType) {
  using enum StatName;
  const auto addMissing = [&stats](StatName name, float value) {
    if (!stats.contains(name)) stats.Add(name, MakeStat(value));
  };

  addMissing(AttackCount, 1);
  // The two shield stats are set as a pair: without a maximum, any current shield is reset to 0
  // too.
  if (!stats.contains(MaxShield)) {
    stats[MaxShield] = MakeStat(0);
    stats[CurrentShield] = MakeStat(0);
  }
  addMissing(StunDamage, 1);
  addMissing(InstantKillActive, 0);
  // Ordinary enemies get no reduction; every other type gets the full 1.
  addMissing(InstantKillReduction, enemyType == BattleEnemyType::Enemy ? 0 : 1);
  addMissing(CounterResist, 0);
  addMissing(CurrentRage, 0);
  addMissing(AddBuffMultiplier, 1);
  for (const StatName multiplier : {FireDamageMultiplier, IceDamageMultiplier, CurseDamageMultiplier,
                                    PoisonDamageMultiplier, WarriorDamageMultiplier}) {
    addMissing(multiplier, 1);
  }
}

}  // namespace

void EnemyData::Init(EnemyData& data, std::string modelId) {
  AddDefaultStats(data.BaseStatsData, data.EnemyType);
  BaseStatsData = data.BaseStatsData;
  AttackType = data.AttackType;
  ViewType = data.ViewType;
  EnemyType = data.EnemyType;
  ModelId = std::move(modelId);
}

}  // namespace bw::Game
