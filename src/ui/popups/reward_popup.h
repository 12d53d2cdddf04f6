// A row of rewards that grows in and stays until it is destroyed.
#pragma once

#include "engine/core/inject.h"
#include "engine/scene/node.h"

namespace bw::Game {
class RewardController;
struct RewardModel;
}  // namespace bw::Game

namespace bw::UI {

class RewardPopup final : public Component {
 public:
  void Bind(Ref<Node> parent) { _parent = std::move(parent); }

  void Init(const Game::RewardModel& rewardModel);
  void Show();

 private:
  Inject<Game::RewardController> _rewardController;
  Ref<Node> _parent;
};

}  // namespace bw::UI
