// Opens the small panels that explain a reward when the player taps it.
#pragma once

#include <string>

#include "economy/rewards/reward.h"
#include "engine/core/inject.h"

namespace bw {
class Node;
}
namespace bw::UI {
class ViewManager;
}

namespace bw::Game {

class RewardTooltipsController {
 public:
  // An item shows its details, a chest nothing, and anything else a bubble at the anchor.
  void ShowTooltip(const Ptr<IReward>& reward, Node& anchor);
  void ShowMultipleResourcesTooltip(const RewardModel& rewardModel, Node& anchor, const std::string& title,
                                    const std::string& description);
  void ShowTextTooltip(Node& anchor, const std::string& title, const std::string& description) {
    ShowMultipleResourcesTooltip({}, anchor, title, description);
  }

 private:
  Inject<UI::ViewManager> _viewManager;
};

}  // namespace bw::Game
