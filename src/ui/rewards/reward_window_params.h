// What the reward windows and the reward tooltips are opened with.
#pragma once

#include <functional>
#include <string>

#include "economy/rewards/reward.h"
#include "engine/core/ref.h"

namespace bw {
class Node;
}

namespace bw::UI {

struct RewardWindowParams {
  Game::RewardModel RewardModel;
  std::function<void()> OnClose;  // runs when the player collects, not when the window is closed some other way
};

struct VrrWindowParams : RewardWindowParams {
  OrderedMap<Game::VRRType, Game::RewardModel> Rewards;
  Game::VRRType VrrType = Game::VRRType::None;
};

struct ResourceTooltipArgs {
  Ptr<Game::IReward> Reward;
  Ref<Node> Anchor;  // what was tapped
};

struct MultipleResourcesTooltipArgs {
  std::string Title;  // both are texts, not terms
  std::string Description;
  Game::RewardModel Reward;
  Ref<Node> Anchor;
};

}  // namespace bw::UI
