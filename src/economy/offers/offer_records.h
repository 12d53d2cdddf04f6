// Offers are real-money packs of rewards that something in the player's progress triggers. This is their configuration
// and what the save remembers of them. Their times follow the device's clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/offers/date_time.h"
#include "economy/rewards/reward.h"

namespace bw::Game {

BW_ENUM(OfferType, None, LevelOffer, TriggerOffer, ResourceOffer, AdsFreeOffer);
BW_ENUM(OfferColor, None, Green, Blue, Purple, Orange, Red, Gold);
BW_ENUM(TriggerType, None, PlayerHasLessGoldThen, PlayerHasLessRunesThen, PlayerHasLessGemsThen,
        PlayerHasLessScrollsThen, PlayerHasLessEnergyThen, PlayerWonInRow, PlayerLoseInRow, LevelComplete);

struct OfferTriggerConfig {
  TriggerType Type = TriggerType::None;
  std::int64_t Amount = 0;
  int RequireCompletedLevel = 0;  // the lowest current level, which is the count of islands relit
  int RequireTilesPassed = 0;     // on exactly that level, the lowest best tile count

  BW_RECORD(Type, Amount, RequireCompletedLevel, RequireTilesPassed);
};

struct OfferConfig {
  std::string Id;
  OfferType Type = OfferType::None;
  OfferColor Color = OfferColor::None;
  int Level = 0;  // the argument of the two terms below
  std::string Title;
  std::string Description;
  int Profitability = 0;
  std::string MainScreenIconName;
  std::string StoreProductId;  // no two offers share one
  bool Repeatable = false;
  std::int64_t DurationMS = 0;
  std::int64_t CooldownMS = 0;  // counted from the activation, like the duration
  OfferTriggerConfig Trigger;
  RewardList Rewards;

  BW_RECORD(Id, Type, Color, Level, Title, Description, Profitability, MainScreenIconName, StoreProductId, Repeatable,
            DurationMS, CooldownMS, Trigger, With<RewardItemConvertor>("Rewards", Rewards));
};

// The offers that a player short of one currency is shown, one after the other.
struct OfferChainConfig {
  std::vector<std::string> OfferIds;

  BW_RECORD(OfferIds);
};

struct AdsFreeOfferConfig {
  std::string Title;
  std::string Description;
  std::string SubDescription;
  std::string StoreProductId;
  std::string InActiveMainScreenIcon;
  std::string ActiveMainScreenIcon;
  std::int64_t DurationMS = 0;
  RewardList Rewards;
  OfferTriggerConfig Trigger;

  BW_RECORD(Title, Description, SubDescription, StoreProductId, InActiveMainScreenIcon, ActiveMainScreenIcon,
            DurationMS, With<RewardItemConvertor>("Rewards", Rewards), Trigger);
};

struct OffersConfig {
  bool IsEnable = false;
  int FailTimeout = 0;  // milliseconds to wait for the store's prices
  std::vector<OfferConfig> Offers;
  OrderedMap<Core::CurrencyData::Types, OfferChainConfig> ResourceConfigs;
  Ptr<AdsFreeOfferConfig> AdsFreeOffer;

  BW_RECORD(IsEnable, FailTimeout, Offers, ResourceConfigs, AdsFreeOffer);
};

using OffersTimeDictionary = OrderedMap<std::string, DateTime>;

struct OffersSaveData {
  OffersTimeDictionary OfferCooldowns;  // both hold when the period ends
  OffersTimeDictionary OfferDurations;
  std::vector<std::string> BoughtOffers;
  std::vector<std::string> ActiveOffers;
  std::vector<std::string> ShownOffers;
  DateTime AdsFreeOfferDuration;  // the end of the current or last period without ads

  BW_RECORD(OfferCooldowns, OfferDurations, BoughtOffers, ActiveOffers, ShownOffers, AdsFreeOfferDuration);
};

}  // namespace bw::Game
