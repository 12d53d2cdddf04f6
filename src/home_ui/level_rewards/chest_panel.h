// The chests along one island's path: closed until the player has walked that far, then ready, then opened.
#pragma once

#include <vector>

#include "economy/rewards/reward.h"
#include "engine/core/inject.h"
#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "state/config/location_models.h"
#include "tutorial/tutorial_contracts.h"

namespace bw::Core {
class IConfigsController;
class IUserController;
class PopupController;
class StatisticActionsController;
class VibrationController;
}  // namespace bw::Core

namespace bw::Game {
class LevelRewardsController;
class RewardController;
}  // namespace bw::Game

namespace bw::UI {

enum class ChestPanelItemState { None, Opened, Ready, Closed };

class ChestPanelItem final : public Component {
 public:
  struct Parts {
    Ref<Node> glow, chest, checkMark;
    Ref<Rig> figure;
    Ref<ui::Button> button;
    Ref<ui::Label> percentText;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // Without an entry the chest is not shown, and has nothing to give.
  void Init(Ptr<Core::LocationRewardModel> entry, ChestPanelItemState state);
  // Records a ready chest as claimed and returns its rewards, which the caller must grant. Any other gives none.
  Game::RewardModel ClaimRewardWithButton();

  // With the location's index and the reward's.
  Event<int, int> RewardCollected;

 private:
  void OnCreate() override;
  void GetReward();
  void ReportTap();
  void SetState(ChestPanelItemState state);
  void EnableGlow();
  int Percent() const;

  Inject<Game::RewardController> _rewardController;
  Inject<Core::IUserController> _userController;
  Inject<Core::VibrationController> _vibrationController;
  Inject<Core::PopupController> _popupController;
  Inject<Core::StatisticActionsController> _actionsController;

  Parts _parts;
  Ptr<Core::LocationRewardModel> _entry;
  ChestPanelItemState _state = ChestPanelItemState::None;
  Sequence _sequence;
};

class ChestPanel final : public Component, public Game::ITutorialWindowTarget {
 public:
  explicit ChestPanel(std::vector<Ref<ChestPanelItem>> chests);

  // Shows the earliest chests that are not claimed, as many as there is room for, or else the last ones.
  void Init(int locationIndex);
  const std::vector<Ref<ChestPanelItem>>& Chests() const { return _chests; }
  Node* GetTutorialElement(const std::string&) override { return &GetNode(); }

  // Of any of its chests.
  Event<int, int> RewardCollected;

 private:
  ChestPanelItemState StateOf(const Core::LocationRewardModel& entry) const;

  Inject<Game::LevelRewardsController> _levelRewardsController;
  Inject<Core::IConfigsController> _configsController;
  std::vector<Ref<ChestPanelItem>> _chests;
};

// Converts to a `ChestPanel`.
ui::Builder ChestShelf(ui::Builder parent);

}  // namespace bw::UI
