/*
 * Matches the configured chests against the player's save, which lists claimed ones by location
 * and reward index. Nothing is cached or changed here, so each answer follows the save as it
 * stands. Readiness rests on the frontier, the location just past the last completed one, and on
 * the share of it already passed.
 */
#include "economy/level_rewards/level_rewards_controller.h"

#include <algorithm>
#include <optional>

#include "state/config/configs_controller.h"
#include "state/config/location_models.h"
#include "state/config/system_model.h"
#include "state/player/user_controller.h"

namespace bw::Game {

float LevelRewardsController::GetProgress(int locationIndex) const {
  if (locationIndex < FrontierLocation()) return 1;
  if (locationIndex > FrontierLocation()) return 0;
  // A saved 45 becomes 0.45, the scale on which a chest's ProgressPercent is compared.
  return static_cast<float>(_userController->User().GameData->MaxPercentPassed) / 100;
}

bool LevelRewardsController::IsLevelRewardCollected(int locationIndex, int rewardIndex) const {
  return std::ranges::any_of(_userController->User().GameData->LocationsRewards, [&](const auto& claimed) {
    return claimed.LocationIndex == locationIndex && claimed.RewardIndex == rewardIndex;
  });
}

// Despite its name, maxPercentPassed is a share: 0.45 opens a chest set at 0.4 but not one at 0.5.
// A pair without a configured chest is never ready.
bool LevelRewardsController::IsLevelRewardReady(int locationIndex, int rewardIndex, float maxPercentPassed) const {
  if (locationIndex > FrontierLocation() || IsLevelRewardCollected(locationIndex, rewardIndex)) return false;
  for (const auto& chest : _configsController->SystemModel().LocationsRewardsModel->LocationsRewards) {
    if (chest->LocationIndex == locationIndex && chest->RewardIndex == rewardIndex) {
      return maxPercentPassed >= chest->ProgressPercent;
    }
  }
  return false;
}

bool LevelRewardsController::HasNotCollectedLevelReward(int locationIndex) const {
  const auto& chests = _configsController->SystemModel().LocationsRewardsModel->LocationsRewards;
  return std::ranges::any_of(chests, [&](const auto& chest) {
    return chest->LocationIndex == locationIndex &&
           IsLevelRewardReady(locationIndex, chest->RewardIndex, GetProgress(locationIndex));
  });
}

bool LevelRewardsController::HasNotCollectedLevelReward() const {
  // No chest beyond the frontier can be ready, so the search ends there.
  for (int location = 0; location <= FrontierLocation(); ++location) {
    if (HasNotCollectedLevelReward(location)) return true;
  }
  return false;
}

// Counts unclaimed chests whether ready or not, and scans the whole list because it relies on no
// order in it.
int LevelRewardsController::GetFirstLocationWithNotCollectedReward() const {
  std::optional<int> first;
  for (const auto& chest : _configsController->SystemModel().LocationsRewardsModel->LocationsRewards) {
    if (IsLevelRewardCollected(chest->LocationIndex, chest->RewardIndex)) continue;
    if (!first || chest->LocationIndex < *first) first = chest->LocationIndex;
  }
  return first.value_or(_userController->User().GameData->MaxCompletedLocationIndex);
}

int LevelRewardsController::FrontierLocation() const {
  return _userController->User().GameData->MaxCompletedLocationIndex + 1;
}

}  // namespace bw::Game
