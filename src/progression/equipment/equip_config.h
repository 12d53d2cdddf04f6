// The catalogue of equipment. An item kind names its stat, price, cap and bonus tables by id; LinkEquipment resolves
// the ids once, after loading, and nothing changes the records afterwards.
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward_enums.h"
#include "engine/core/ptr.h"
#include "progression/stats/power_modifiers.h"
#include "state/wallet/currency_data.h"

namespace bw::Core {
struct SystemModel;
}

namespace bw::Game {

BW_ENUM(EquipSlot, Weapon = 1, Helmet, Chest, Ring, Glove, Boots);

inline constexpr EquipSlot AllEquipSlots[] = {EquipSlot::Weapon, EquipSlot::Helmet, EquipSlot::Chest,
                                              EquipSlot::Ring,   EquipSlot::Glove,  EquipSlot::Boots};

struct EquipLevelProgression {
  int Level = 0;
  StatValues Values;  // before the rarity multiplier

  BW_RECORD(Level, Values);
};

struct EquipProgression {
  std::string Id;
  std::vector<EquipLevelProgression> Levels;
  OrderedMap<int, EquipLevelProgression> LevelsDictionary;

  BW_RECORD(Id, Levels);
};

// The price of reaching a level from the one below it.
struct EquipLevelPrice {
  int Level = 0;
  Ptr<Core::CurrencyData> PriceItem;

  BW_RECORD(Level, PriceItem);
};

struct EquipPrice {
  std::string Id;
  std::vector<EquipLevelPrice> LevelPrices;
  OrderedMap<int, EquipLevelPrice> LevelPricesDictionary;

  BW_RECORD(Id, LevelPrices);
};

// One step of the level cap.
struct EquipLevelLimit {
  int Id = 0;                         // the step's number, from 0
  int Level = 0;                      // the cap while this step is current
  Ptr<Core::CurrencyData> PriceItem;  // the price of passing it; the last step has none

  BW_RECORD(Id, Level, PriceItem);
};

struct EquipLimit {
  std::string Id;
  std::vector<EquipLevelLimit> Limits;
  OrderedMap<int, EquipLevelLimit> LimitsDictionary;

  BW_RECORD(Id, Limits);
};

// A bonus that an item gives the hero from some rarity on.
struct EquipRarity {
  std::string Id;
  std::string LocaleKey;
  StatName Stat = StatName::Damage;
  StatFormula Formula = StatFormula::Multiply;
  float Value = 0;

  BW_RECORD(Id, LocaleKey, Stat, Formula, Value);
};

struct EquipRarityStatsMultiplier {
  float Common = 0;
  float Uncommon = 0;
  float Rare = 0;
  float Epic = 0;

  float GetMultiplier(Rarity rarity) const;

  BW_RECORD(Common, Uncommon, Rare, Epic);
};

struct EquipModel {
  std::string Id;
  std::string NameKey;
  std::string DescriptionKey;
  std::string Icon;
  EquipSlot Slot = EquipSlot::Weapon;
  std::string LimitConfig;
  std::string ProgressionConfig;
  std::string PriceConfig;
  std::string Skin;  // what the hero wears while this is his weapon
  OrderedMap<Rarity, std::string> RarityConfig;

  Ptr<Game::EquipPrice> EquipPrice;
  Ptr<Game::EquipProgression> EquipProgression;
  Ptr<Game::EquipLimit> EquipLimit;
  OrderedMap<Rarity, Ptr<EquipRarity>> EquipRarities;
  Ptr<Game::EquipRarityStatsMultiplier> EquipRarityStatsMultiplier;

  BW_RECORD(Id, NameKey, DescriptionKey, Icon, Slot, LimitConfig, ProgressionConfig, PriceConfig, Skin, RarityConfig);
};

struct EquipsConfig {
  OrderedMap<std::string, Ptr<EquipModel>> Configs;

  BW_RECORD(Configs);
};

struct EquipProgressionConfig {
  OrderedMap<std::string, Ptr<EquipProgression>> Configs;

  BW_RECORD(Configs);
};

struct EquipPriceConfig {
  OrderedMap<std::string, Ptr<EquipPrice>> Configs;

  BW_RECORD(Configs);
};

struct EquipLimitConfig {
  OrderedMap<std::string, Ptr<EquipLimit>> Configs;

  BW_RECORD(Configs);
};

struct EquipRarityConfig {
  OrderedMap<std::string, Ptr<EquipRarity>> Configs;

  BW_RECORD(Configs);
};

// Indexes the tables and links every item kind to them. Throws for an id that no table has.
void LinkEquipment(Core::SystemModel& model);

}  // namespace bw::Game
