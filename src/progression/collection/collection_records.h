// The card collection remembers every skill card ever taken in a run and pays once for each.
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward.h"
#include "engine/core/ordered_map.h"
#include "run/cards/card_enums.h"

namespace bw::Game {

struct UserCardsData {
  std::vector<std::string> ChosenCards;
  std::vector<std::string> RewardNotCollectedCards;

  BW_RECORD(ChosenCards, RewardNotCollectedCards);
};

struct CollectionModel {
  OrderedMap<CardRarity, RewardModel> UnlockRewards;
  OrderedMap<std::string, std::string> EffectDescriptions;

  BW_RECORD(UnlockRewards, EffectDescriptions);
};

}  // namespace bw::Game
