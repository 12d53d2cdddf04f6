// What a shop chest can hold, and how likely each thing is.
#pragma once

#include <map>
#include <vector>

#include "economy/shop/shop_records.h"

namespace bw::Game {

struct ChestRates {
  struct Chance {
    Ptr<IReward> Reward;  // the first met of its kind and rarity, which stands for them all
    float Percent = 0;
  };

  // Leaves the guarantee out. Rewards that come together each count in full, so the sum can pass 100.
  static ChestRates Of(ShopChestType chestType, const ShopModel& shop, const ChestRewardsModel& contents);

  ShopChestType ChestType{};
  std::map<Rarity, std::vector<Chance>, std::greater<>> RarityDatas;  // the most precious first
};

}  // namespace bw::Game
