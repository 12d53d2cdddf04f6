// Every location carries a few chests that open at set shares of its path. This says which are ready and which are
// claimed; claiming is the level-rewards window's business.
#pragma once

#include "engine/core/inject.h"
#include "shell/startup/base_controller.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
}  // namespace bw::Core

namespace bw::Game {

class LevelRewardsController : public Core::BaseController {
 public:
  // 1 for a completed location, the best share for the one being played towards, and 0 for those beyond it.
  float GetProgress(int locationIndex) const;

  bool IsLevelRewardCollected(int locationIndex, int rewardIndex) const;
  bool IsLevelRewardReady(int locationIndex, int rewardIndex, float maxPercentPassed) const;
  bool HasNotCollectedLevelReward(int locationIndex) const;
  bool HasNotCollectedLevelReward() const;
  int GetFirstLocationWithNotCollectedReward() const;

 private:
  int FrontierLocation() const;

  Inject<Core::IUserController> _userController;
  Inject<Core::IConfigsController> _configsController;
};

}  // namespace bw::Game
