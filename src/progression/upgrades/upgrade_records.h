// The hero's ranks and stat purchases: their configuration and the saved progress.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/events/event.h"
#include "engine/json/drawn.h"

namespace bw::Game {

// Checkpoints count levels over all ranks: ten purchases of each of the three stats make a rank.
inline constexpr int UpgradeLevelsPerRank = 30;

// The purchases of one rank.
struct UpgradeModel {
  int Level = 0;
  int Cost = 0;  // gold, for one purchase of any stat
  int AttackValue = 0;
  int HPValue = 0;
  int DefValue = 0;
  int Amount = 0;  // purchases of each stat
  int ExtraGold = 0;
  int ExtraExp = 0;
  int LevelNameID = 0;

  BW_RECORD(Level, Cost, AttackValue, HPValue, DefValue, Amount, ExtraGold, ExtraExp, LevelNameID);
};

// Added once to the base stats on reaching a rank.
struct UpgradeRankModel {
  int AttackValue = 0;
  int HPValue = 0;
  int DefValue = 0;

  BW_RECORD(AttackValue, HPValue, DefValue);
};

struct UpgradeCheckpointRewardModel {
  int Weight = 0;
  RewardModel Reward;

  int WeightValue() const { return Weight; }

  BW_RECORD(Weight, Reward);
};

struct UpgradeCheckpointModel {
  int Level = 0;
  OrderedMap<VRRType, UpgradeCheckpointRewardModel> Rewards;

  BW_RECORD(Level, With<DrawnFrom<SomeWeight>>("Rewards", Rewards));
};

struct UpgradesModel {
  std::vector<UpgradeModel> Upgrades;
  std::vector<UpgradeRankModel> Ranks;
  std::vector<UpgradeCheckpointModel> Checkpoints;

  const UpgradeModel& GetUpgradeModelByIndex(int index) const { return Upgrades.at(index); }
  const UpgradeRankModel& GetRankModelByIndex(int index) const { return Ranks.at(index); }
  bool HasModelForLevel(int index) const { return index < std::ssize(Upgrades); }
  bool HasRankForLevel(int index) const { return index < std::ssize(Ranks); }

  BW_RECORD(Upgrades, Ranks, Checkpoints);
};

struct UpgradesData {
  // A name of its own: a comma inside the member list would split it.
  using LevelRange = InRange<1, 1 + UpgradeLevelsPerRank / 3>;

  Event<> Upgraded;

  int CurrentLevel = 0;  // the rank
  int AttackLevel = 1;   // the three levels are one more than the purchases of this rank
  int HpLevel = 1;
  int DefLevel = 1;
  std::int64_t AttackValue = 0;  // the three bonuses add up over all ranks
  std::int64_t HpValue = 0;
  std::int64_t DefValue = 0;
  std::int64_t ExtraGold = 0;
  std::int64_t ExtraExp = 0;
  int LastCollectedCheckpointChest = -1;

  int PurchasesInRank() const { return AttackLevel + HpLevel + DefLevel - 3; }
  int TotalLevel() const { return CurrentLevel * UpgradeLevelsPerRank + PurchasesInRank(); }

  void IncreaseLevel() {
    Increase(CurrentLevel);
    AttackLevel = HpLevel = DefLevel = 1;
  }

  BW_RECORD(CurrentLevel, With<LevelRange>("AttackLevel", AttackLevel), With<LevelRange>("HpLevel", HpLevel),
            With<LevelRange>("DefLevel", DefLevel), AttackValue, HpValue, DefValue, ExtraGold, ExtraExp,
            With<OrNone>("LastCollectedCheckpointChest", LastCollectedCheckpointChest));
};

}  // namespace bw::Game
