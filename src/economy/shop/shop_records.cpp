/*
 * Looks up chests in the loaded shop and reward models, handing out references into them, not
 * copies.
 */
#include "economy/shop/shop_records.h"

#include <algorithm>
#include <stdexcept>

namespace bw::Game {

const ShopChestModel& ShopModel::Chest(ShopChestType type) const {
  switch (type) {
    case ShopChestType::Common: return CommonChest;
    case ShopChestType::Epic: return EpicChest;
    case ShopChestType::Rare: return RareChest;
    default: throw std::out_of_range("ShopChestType");
  }
}

// Null for an unknown id, and the first match if an id repeats. The pointer lasts only while
// Chests is left unchanged.
const ChestRewardModel* ChestRewardsModel::Find(const std::string& chestId) const {
  auto chest = std::ranges::find(Chests, chestId, &ChestRewardModel::Id);
  return chest == Chests.end() ? nullptr : &*chest;
}

}  // namespace bw::Game
