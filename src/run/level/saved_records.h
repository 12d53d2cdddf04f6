// What the player record keeps about runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/cards/card_model.h"

namespace bw::Game {

// A location's pre-made boards in a shuffled order, walked round and round from run to run.
struct SeedData {
  int LocationIndex = 0;
  int LastSeed = 0;
  std::vector<int> Seeds;

  BW_RECORD(LocationIndex, LastSeed, Seeds);
};

// A run in progress. Runs are not saved, but a save that holds one must still load.
struct TovraSaveData {
  bool IsSaved = false;
  std::string CurrentCellID;
  float CurrentAttack = 0;
  float CurrentProtection = 0;
  float CurrentHp = 0;
  float CurrentMaxHp = 0;
  int CurrentEarnMeta = 0;
  int64_t CurrentEarnExp = 0;
  StatTable BaseStatsData;
  std::vector<Ptr<CardModel>> HoldCards;
  std::vector<Ptr<CardModel>> ToUseCards;
  int CurrentLevel = 0;
  int Roll = 0;

  BW_RECORD(IsSaved, CurrentCellID, CurrentAttack, CurrentProtection, CurrentHp, CurrentMaxHp, CurrentEarnMeta,
            CurrentEarnExp, BaseStatsData, HoldCards, ToUseCards, CurrentLevel, Roll);
};

}  // namespace bw::Game
