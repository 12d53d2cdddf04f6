// The configuration file "advertising": the places in the game that offer a rewarded video, and who may see each.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "services/ads/ad_types.h"

namespace bw::Game {
struct RewardModel;
}

namespace bw::Core {

struct ADPlacementState;

struct AdPlacementData {
  virtual ~AdPlacementData() = default;
  static const KindTable<AdPlacementData>& Kinds();

  // New, with no views counted and nothing bound.
  Ptr<ADPlacementState> CreateDefaultState() const;

  int MinLevel = 0;  // in completed locations
  AdPaymentCondition ActivePayment = AdPaymentCondition::None;
  int ActiveAfterDays = 0;
  int DayWatchLimit = 0;  // 0 or less for none
  bool PlacementActive = false;
  AdPlacementType Type = AdPlacementType::LivesRestore;
  std::string PlacementName = "Default";
  std::string PlacementId = "Default";  // the ad unit
  Core::AdType AdType = Core::AdType::Rewarded;

  BW_RECORD(MinLevel, ActivePayment, ActiveAfterDays, DayWatchLimit, PlacementActive, Type, PlacementName, PlacementId,
            AdType);
};

// A placement of the run-end window, which pays a reward of its own.
struct ExtraRewardAdData : AdPlacementData {
  Ptr<Game::RewardModel> Reward;

  BW_RECORD(Inherit<AdPlacementData>(this), Reward);
};

struct LoseRespawnAdData final : AdPlacementData {};
struct WinExtraRewardAdData final : ExtraRewardAdData {};
struct SpeedUpPlacementData final : AdPlacementData {};
struct ShopCommonChestAdData final : AdPlacementData {};
struct ShopRareChestAdData final : AdPlacementData {};
struct ShopGoldAdData final : AdPlacementData {};
struct ShopGemAdData final : AdPlacementData {};
struct FreeEnergyAdData final : AdPlacementData {};
struct LoseExtraRewardAdData final : ExtraRewardAdData {};

// Leaves out the entries whose type has no class. An entry without a type is an error.
struct AdPlacementsModelsConverter {
  static void Read(const JsonIn& in, std::vector<Ptr<AdPlacementData>>& placements);
};

struct ADConfig {
  bool AdAvailable = false;  // when false, the ad SDK is never started
  std::vector<Ptr<AdPlacementData>> Placements;

  BW_RECORD(AdAvailable, With<AdPlacementsModelsConverter>("Placements", Placements));
};

}  // namespace bw::Core
