/*
 * Finds a location by its index, and selects and sorts the rewards up to or at a given location.
 */
#include "state/config/location_models.h"

#include <algorithm>

namespace bw::Core {

const LocationModel* LocationsModel::GetModelByIndex(int index) const {
  const auto found = std::ranges::find(Locations, index, &LocationModel::Index);
  return found == Locations.end() ? nullptr : &*found;
}

std::vector<Ptr<LocationRewardModel>> LocationRewardsModel::GetModelsByLocationIndex(int index) const {
  auto rewards = GetModelsToMaxLocationIndex(index);
  // The list arrives sorted and without later locations, so dropping the earlier ones leaves this
  // location's rewards in order of progress.
  std::erase_if(rewards, [index](const auto& reward) { return reward->LocationIndex < index; });
  return rewards;
}

std::vector<Ptr<LocationRewardModel>> LocationRewardsModel::GetModelsToMaxLocationIndex(int index) const {
  // Works on a copy of the list, so the member keeps its own order and elements.
  auto rewards = LocationsRewards;
  std::erase_if(rewards, [index](const auto& reward) { return reward->LocationIndex > index; });
  // Location comes before progress: (2, 0.5), (1, 1), (1, 0.3) become (1, 0.3), (1, 1), (2, 0.5).
  // Equal pairs keep their order in the file.
  std::ranges::stable_sort(
      rewards, {}, [](const auto& reward) { return std::pair(reward->LocationIndex, reward->ProgressPercent); });
  return rewards;
}

}  // namespace bw::Core
