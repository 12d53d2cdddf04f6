/*
 * Works out an item's prices, cap, stats and power from the tables of the kind that it is linked
 * to, and keeps the list of owned items. Update makes that link by Id, and the link has to exist
 * before a price, cap, stat or rarity getter is called, since they read through EquipModel without
 * testing it. GetEquips and GetEquipped pass over unlinked items. A key that a table lacks yields
 * null, -1 or an empty optional.
 */
#include "progression/equipment/equip_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "shell/util/display_names.h"
#include "state/config/system_model.h"

namespace bw::Game {
namespace {

template <class Table>
Ptr<Core::CurrencyData> PriceAt(const Table& table, int key) {
  return table.contains(key) ? table.at(key).PriceItem : nullptr;
}

Ptr<EquipRarity> BonusAt(const EquipModel& kind, Rarity rarity) {
  return kind.EquipRarities.contains(rarity) ? kind.EquipRarities.at(rarity) : nullptr;
}

}  // namespace

Ptr<Core::CurrencyData> EquipData::GetNextUpgradePrice() const {
  // At the cap the next payment is for passing it, otherwise for one more level. With a cap of 10,
  // an item at level 9 gets the level price under key 10, and at level 10 the price of its current
  // cap step.
  return IsLastLevel() ? GetCurrentLimitPrice() : GetNextLevelPrice();
}

Ptr<Core::CurrencyData> EquipData::GetNextLevelPrice() const {
  return PriceAt(EquipModel->EquipPrice->LevelPricesDictionary, Level + 1);
}

Ptr<Core::CurrencyData> EquipData::GetCurrentLimitPrice() const {
  return PriceAt(EquipModel->EquipLimit->LimitsDictionary, LimitLevel);
}

int EquipData::GetCurrentLimit() const {
  const auto& steps = EquipModel->EquipLimit->LimitsDictionary;
  return steps.contains(LimitLevel) ? steps.at(LimitLevel).Level : -1;
}

bool EquipData::IsLastLevel() const {
  // GetCurrentLimit gives -1 when the step is unknown, which equals no level from 1 up, so the
  // answer is then false.
  return EquipModel->EquipPrice->LevelPricesDictionary.contains(Level) && Level == GetCurrentLimit();
}

// Looks at the cap step alone: true as soon as the last step is reached, even with levels left
// below that cap.
bool EquipData::IsMaxLevel() const { return !EquipModel->EquipLimit->LimitsDictionary.contains(LimitLevel + 1); }

std::optional<StatValues> EquipData::GetCurrentLevelStats() const {
  const auto& levels = EquipModel->EquipProgression->LevelsDictionary;
  if (!levels.contains(Level)) return std::nullopt;

  const float multiplier = EquipModel->EquipRarityStatsMultiplier->GetMultiplier(Rarity);
  StatValues stats;
  for (const auto& [stat, plain] : levels.at(Level).Values) {
    const float value = multiplier * plain;
    // Percentages keep their fraction and other stats round up: with a multiplier of 1.5, a plain
    // 7 becomes 10.5 as a percentage and 11 otherwise.
    stats[stat] = Core::StatsHelper::StatNeedPercent(stat) ? value : std::ceil(value);
  }
  return stats;
}

Ptr<EquipRarity> EquipData::GetCurrentLevelEquipRarity() const { return BonusAt(*EquipModel, Rarity); }

Ptr<EquipRarity> EquipData::GetNextLevelEquipRarity() const { return BonusAt(*EquipModel, NextRarity(Rarity)); }

void EquipData::CalcPower(const PowerModifiersModel& modifiers) {
  // A level without a progression entry counts as having no stats.
  Power = modifiers.PowerOf(GetCurrentLevelStats().value_or(StatValues{}));
}

std::vector<Ptr<EquipData>> EquipsData::GetEquips() const {
  std::vector<Ptr<EquipData>> known;
  std::ranges::copy_if(Equips, std::back_inserter(known), [](const auto& item) { return item->EquipModel != nullptr; });
  return known;
}

Ptr<EquipData> EquipsData::GetEquipped(EquipSlot slot) const {
  for (const auto& item : Equips) {
    if (item->Active && item->EquipModel && item->EquipModel->Slot == slot) return item;
  }
  return nullptr;
}

void EquipsData::AddNewItem(Ptr<EquipData> item, RewardSource, const std::string& additionalRewardSource) {
  // A level of 0 means that none was set; the price and stat tables are read by levels from 1.
  if (item->Level == 0) item->Level = 1;
  item->New = true;
  Equips.push_back(item);
  // Raised after the insertion, so that listeners already find the item in Equips.
  EquipAdded(item, additionalRewardSource);
}

void EquipsData::RemoveItem(const Ptr<EquipData>& item) {
  // Compares the pointers and not the Ids, because several owned items can share an Id. An item
  // that is not in the list is ignored.
  if (auto owned = std::ranges::find(Equips, item); owned != Equips.end()) Equips.erase(owned);
}

void EquipsData::Update(const Core::SystemModel& systemModel) {
  const auto& catalogue = systemModel.EquipsConfig->Configs;
  for (const auto& item : Equips) {
    if (catalogue.contains(item->Id)) {
      // The link comes first, because CalcPower reads the stats through it.
      item->EquipModel = catalogue.at(item->Id);
      item->CalcPower(*systemModel.PowerModifiersModel);
    } else {
      // Unequipped, so that its slot does not hold two items should the kind return.
      item->EquipModel = nullptr;
      item->Active = false;
      item->Power = 0;
    }
  }
}

}  // namespace bw::Game
