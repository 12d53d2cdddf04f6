// The player's ad counters, as they are saved: one state for each placement, which start-up binds to its
// configuration.
#pragma once

#include <vector>

#include "services/ads/ad_config.h"

namespace bw::Core {

struct ADPlacementState {
  virtual ~ADPlacementState() = default;
  static const KindTable<ADPlacementState>& Kinds();

  // Null while nothing is bound, or a record of another placement's class.
  virtual Ptr<AdPlacementData> GetBaseModel() const = 0;
  void SetModel(Ptr<AdPlacementData> model) { Model = std::move(model); }
  // For a new day.
  void Reset() { DayWatchedCount = 0; }
  // Not clamped: a placement without a limit gives 0 or less.
  int DayWatchedLeft() const { return GetBaseModel() ? Model->DayWatchLimit - DayWatchedCount : 0; }

  int TotalWatchedCount = 0;
  int DayWatchedCount = 0;
  int LastWatchTime = 0;  // server local time, in seconds
  AdPlacementType Type = AdPlacementType::LivesRestore;
  Ptr<AdPlacementData> Model;

  BW_RECORD(TotalWatchedCount, DayWatchedCount, LastWatchTime, Type);
};

// Lets the run-end window hold either of its two placements.
struct IExtraRewardAdState : ADPlacementState {
  int DayWatchedLeftCount() const { return DayWatchedLeft(); }
  // Null while nothing is bound.
  Ptr<Game::RewardModel> Reward() const {
    const auto model = GetBaseModel().As<ExtraRewardAdData>();
    return model ? model->Reward : nullptr;
  }
};

template <AdPlacementType type, class Data, class Base = ADPlacementState>
struct ADPlacementStateOf final : Base {
  using ModelType = Data;
  static constexpr AdPlacementType PlacementType = type;

  ADPlacementStateOf() { this->Type = type; }
  Ptr<Data> GetModel() const { return this->Model.template As<Data>(); }
  Ptr<AdPlacementData> GetBaseModel() const override { return GetModel(); }
};

using LoseRespawnAdState = ADPlacementStateOf<AdPlacementType::LoseRespawn, LoseRespawnAdData>;
using WinExtraRewardAdState =
    ADPlacementStateOf<AdPlacementType::WinExtraReward, WinExtraRewardAdData, IExtraRewardAdState>;
using SpeedUpPlacementState = ADPlacementStateOf<AdPlacementType::SpeedUp, SpeedUpPlacementData>;
using ShopCommonChestAdState = ADPlacementStateOf<AdPlacementType::CommonChest, ShopCommonChestAdData>;
using ShopRareChestAdState = ADPlacementStateOf<AdPlacementType::EpicChest, ShopRareChestAdData>;
using ShopGoldAdState = ADPlacementStateOf<AdPlacementType::ShopGold, ShopGoldAdData>;
using ShopGemAdState = ADPlacementStateOf<AdPlacementType::ShopGems, ShopGemAdData>;
using FreeEnergyAdState = ADPlacementStateOf<AdPlacementType::FreeEnergy, FreeEnergyAdData>;
using LoseExtraRewardAdState =
    ADPlacementStateOf<AdPlacementType::LoseExtraReward, LoseExtraRewardAdData, IExtraRewardAdState>;

// Leaves out the entries whose type has no class. An entry without a type is an error.
struct AdPlacementsStatesConverter {
  static void Read(const JsonIn& in, std::vector<Ptr<ADPlacementState>>& placements);
};

struct ADState {
  int LastWatchAdDay = 0;  // of the last daily reset, in days of server local time since 1970
  int WatchCount = 0;      // of every ad that was displayed
  std::vector<Ptr<ADPlacementState>> Placements;

  BW_RECORD(LastWatchAdDay, WatchCount, With<AdPlacementsStatesConverter>("Placements", Placements));
};

}  // namespace bw::Core
