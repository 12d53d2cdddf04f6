/*
 * Walks the chests a shop chest can turn into and the items in each, multiplies the two chances,
 * and adds up the results by rarity and kind.
 */
#include "economy/shop/chest_rates.h"

namespace bw::Game {
namespace {

// Returned as a float so that the divisions in Of keep their fractions.
float TotalWeight(const auto& entries) {
  int total = 0;
  for (const auto& entry : entries) total += entry.Weight;
  return static_cast<float>(total);
}

std::string KindOf(const Ptr<IReward>& reward) {
  const auto item = reward.As<EquipReward>();
  return item ? item->Id : EnumName(reward->Type());
}

void AddChance(ChestRates& rates, const Ptr<IReward>& reward, float percent) {
  // Indexing creates the list when a rarity is met for the first time.
  std::vector<ChestRates::Chance>& chances = rates.RarityDatas[reward->Rarity];
  const auto same =
      std::ranges::find(chances, KindOf(reward), [](const auto& chance) { return KindOf(chance.Reward); });
  if (same == chances.end()) {
    chances.push_back({reward, percent});
  } else {
    same->Percent += percent;
  }
}

}  // namespace

ChestRates ChestRates::Of(ShopChestType chestType, const ShopModel& shop, const ChestRewardsModel& contents) {
  ChestRates rates{.ChestType = chestType};
  const std::vector<UserChestData>& entries = shop.Chest(chestType).Chests;
  for (const UserChestData& entry : entries) {
    const ChestRewardModel* chest = contents.Find(entry.ChestId);
    // An unknown chest is skipped, but its weight still counts in TotalWeight(entries).
    if (!chest) continue;

    for (const ChestRewardItemModel& item : chest->Items) {
      // An entry of weight 30 in 100 and an item of weight 1 in 4 give 30 / 100 / 4 = 0.075, added
      // as 7.5 percent.
      const float share =
          static_cast<float>(entry.Weight * item.Weight) / TotalWeight(entries) / TotalWeight(chest->Items);
      for (const Ptr<IReward>& reward : item.Reward.rewards) AddChance(rates, reward, share * 100);
    }
  }
  return rates;
}

}  // namespace bw::Game
