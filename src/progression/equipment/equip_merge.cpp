// The merging half of the equipment controller.
#include <algorithm>

#include "economy/rewards/reward_controller.h"
#include "engine/core/strings.h"
#include "progression/equipment/equip_controller.h"
#include "state/player/user_controller.h"

namespace bw::Game {
namespace {

using Amounts = OrderedMap<Core::CurrencyData::Types, std::int64_t>;

// Sums by currency what the levels have cost. Entries are keyed by the level that they lead to, so
// an item at level 3 counts those up to and including 3. An item at level 1 has bought nothing.
Amounts PaidForLevels(const EquipData& item) {
  Amounts paid;
  if (item.Level < 2) return paid;
  for (const auto& entry : item.EquipModel->EquipPrice->LevelPrices) {
    if (entry.Level <= item.Level) paid[entry.PriceItem->type] += entry.PriceItem->Value();
  }
  return paid;
}

// An item that stands at its cap has not paid for passing it.
Amounts PaidForCaps(const EquipData& item) {
  Amounts paid;
  for (const auto& step : item.EquipModel->EquipLimit->Limits) {
    // With LimitLevel 2, only steps with an Id below 2 count. A step may have no price.
    if (step.Id < item.LimitLevel && step.PriceItem) paid[step.PriceItem->type] += step.PriceItem->Value();
  }
  return paid;
}

RewardModel RewardOf(const EquipData& item) {
  auto reward = Make<EquipReward>();
  reward->Id = item.Id;
  reward->Active = item.Active;
  reward->Rarity = item.Rarity;
  reward->Level = item.Level;
  reward->LimitLevel = item.LimitLevel;
  return RewardModel(reward);
}

}  // namespace

// A mark that is already set is trusted without a recount. Otherwise the owned items of the same
// Id and rarity are counted, and a large enough group is marked as a whole, so its other members
// return at once.
bool EquipController::CanMergeItem(const EquipData& item) {
  if (item.CanMerge) return true;
  if (item.Rarity > HighestMergeableRarity) return false;

  auto alike = Inventory().GetEquips();
  std::erase_if(alike, [&](const auto& other) { return other->Id != item.Id || other->Rarity != item.Rarity; });
  if (std::ssize(alike) < ItemsPerMerge) return false;
  for (const auto& other : alike) other->CanMerge = true;
  return true;
}

void EquipController::UpdateMergeMarks() {
  const auto owned = Inventory().GetEquips();
  // All marks are cleared first, because CanMergeItem would take an outdated one for its answer.
  for (const auto& item : owned) item->CanMerge = false;
  for (const auto& item : owned) CanMergeItem(*item);
}

// Expects a non-empty list of items of one Id and rarity, which it does not test beyond the throw
// of at(0) on an empty list.
Ptr<EquipData> EquipController::MergeItems(std::vector<Ptr<EquipData>> items, bool showWindow) {
  const auto first = items.at(0);
  // The item with the highest level passes its level and cap step on to the result; on a tie the
  // first one does. Of levels 3, 7 and 7, the second item is kept and the other two are refunded.
  const auto keeper = *std::ranges::max_element(items, {}, [](const auto& item) { return item->Level; });
  auto result = Make<EquipData>(EquipData{
      .Id = first->Id,
      .Level = keeper->Level,
      .LimitLevel = keeper->LimitLevel,
      .Rarity = NextRarity(first->Rarity),
      .Active = std::ranges::any_of(items, [](const auto& item) { return item->Active; }),
      .EquipModel = first->EquipModel,
  });
  result->CanMerge = CanMergeItem(*result);

  std::vector<std::string> inputIds;
  for (const auto& item : items) {
    // The keeper's payments live on in the result, so refunding them too would pay them out twice.
    // The refunds precede the grant, so its save includes them.
    if (item != keeper) Refund(*item);
    inputIds.push_back(item->Id);
  }

  // The inputs go first, because the grant saves: no save may hold both them and what they became.
  for (const auto& item : items) Inventory().RemoveItem(item);
  if (showWindow) {
    _rewardController->ApplyRewardWithWindow(RewardOf(*result), RewardSource::REWARD_WINDOW);
  } else {
    _rewardController->ApplyReward(RewardOf(*result), RewardSource::REWARD_WINDOW);
  }

  if (result->Active) {
    Inventory().EquippedMerged(first);
    ShowPopup = true;
  }
  _userController->SaveUserData();
  Send(*result, {.Action = "merge", .Level = result->Level, .Inputs = Join(inputIds, "/")});
  return result;
}

void EquipController::Refund(const EquipData& item) {
  // Levels and caps are summed apart, so a currency that paid for both is added in two bookings.
  for (const Amounts& paid : {PaidForLevels(item), PaidForCaps(item)}) {
    for (const auto& [currency, amount] : paid) {
      _userController->User().UserCurrencyData->Add({currency, amount}, item.Id, RewardSource::RETURN_FROM_MERGE, "");
    }
  }
}

}  // namespace bw::Game
