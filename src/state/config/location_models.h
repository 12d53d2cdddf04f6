// The files "locations" and "location_rewards". Runs and the map take their locations from `ConfContent` instead.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "state/resources/resource_group.h"

namespace bw::Game {
struct RewardModel;
}

namespace bw::Core {

BW_ENUM(LocationDifficult, None, Easy, Medium, Hard, Nightmare);

struct LocationModel {
  int Index = 0;
  std::string NameKey, ImageKey, BackgroundKey, LevelConfig;
  int CardsFirstShow = 0;
  LocationDifficult Difficult = LocationDifficult::None;
  Core::ResourceGroup ResourceGroup = Core::ResourceGroup::none;
  BW_RECORD(Index, NameKey, ImageKey, BackgroundKey, LevelConfig, CardsFirstShow, Difficult, ResourceGroup);
};

struct LocationsModel {
  // Null when there is none.
  const LocationModel* GetModelByIndex(int index) const;

  std::vector<LocationModel> Locations;
  BW_RECORD(Locations);
};

// A chest along a location's path.
struct LocationRewardModel {
  int LocationIndex = 0;
  int RewardIndex = 0;
  // The share of the path that earns it, from 0 to 1.
  float ProgressPercent = 0;
  Ptr<Game::RewardModel> Reward;
  BW_RECORD(LocationIndex, RewardIndex, ProgressPercent, Reward);
};

struct LocationRewardsModel {
  // Both in the order in which the player reaches them.
  std::vector<Ptr<LocationRewardModel>> GetModelsByLocationIndex(int index) const;
  std::vector<Ptr<LocationRewardModel>> GetModelsToMaxLocationIndex(int index) const;

  std::vector<Ptr<LocationRewardModel>> LocationsRewards;
  BW_RECORD(LocationsRewards);
};

}  // namespace bw::Core
