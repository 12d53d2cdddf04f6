// The items that the player owns, and what follows from an item's level, cap step and rarity.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "progression/equipment/equip_config.h"

namespace bw::Game {

struct EquipData {
  std::string Id;
  int Level = 0;       // 1 and up
  int LimitLevel = 0;  // the current step of the level cap
  Game::Rarity Rarity = Game::Rarity::None;
  bool Active = false;  // equipped
  bool New = false;     // not yet looked at
  int Power = 0;
  bool CanUpgrade = false;  // cached by the equipment controller, as is CanMerge
  Ptr<Game::EquipModel> EquipModel;
  bool CanMerge = false;

  // Prices are absent where the item's progression ends.
  Ptr<Core::CurrencyData> GetNextUpgradePrice() const;
  Ptr<Core::CurrencyData> GetNextLevelPrice() const;
  Ptr<Core::CurrencyData> GetCurrentLimitPrice() const;

  int GetCurrentLimit() const;  // -1 past the last step
  bool IsLastLevel() const;     // stands at its cap
  bool IsMaxLevel() const;      // no further cap step exists

  std::optional<StatValues> GetCurrentLevelStats() const;
  Ptr<EquipRarity> GetCurrentLevelEquipRarity() const;
  Ptr<EquipRarity> GetNextLevelEquipRarity() const;
  void CalcPower(const PowerModifiersModel& modifiers);

  BW_RECORD(Id, With<NotBelow<1>>("Level", Level), LimitLevel, With<KnownMembers>("Rarity", Rarity), Active, New, Power,
            CanUpgrade, EquipModel, CanMerge);
};

struct EquipsData {
  Event<Ptr<EquipData>, const std::string&> EquipAdded;  // with the id of what granted it
  Event<Ptr<EquipData>> Equipped;                        // or unequipped
  Event<Ptr<EquipData>> EquippedUpgrade;
  Event<Ptr<EquipData>> EquippedMerged;

  // Everything in the save. An item whose kind has left the catalogue stays here, unlinked, in case it comes back.
  std::vector<Ptr<EquipData>> Equips;

  // The items that can be shown and used: those whose kind the catalogue knows.
  std::vector<Ptr<EquipData>> GetEquips() const;
  Ptr<EquipData> GetEquipped(EquipSlot slot) const;

  void AddNewItem(Ptr<EquipData> item, RewardSource source, const std::string& additionalRewardSource);
  void RemoveItem(const Ptr<EquipData>& item);

  // Links the items of a loaded save to the configuration.
  void Update(const Core::SystemModel& systemModel);

  BW_RECORD(Equips);
};

}  // namespace bw::Game
