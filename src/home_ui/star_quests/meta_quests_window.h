// The star challenges of every island, over a footer with the next reward that stars will earn.
#pragma once

#include "engine/core/inject.h"
#include "engine/core/ordered_map.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "home_ui/star_quests/meta_quests_item.h"
#include "ui/rewards/reward_tile.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IResourceManager;
class IUserController;
}  // namespace bw::Core

namespace bw::Game {
class EnergyController;
class IQuestsController;
class LocationController;
class MechanicInfoWindowService;
}  // namespace bw::Game

namespace bw::UI {

class ViewManager;

class MetaQuestsWindow final : public BaseUIController {
 public:
  struct Parts {
    Ref<ui::ScrollView> scrollRect;
    Prefab item;
    Ref<ui::Button> closeButton, infoButton, claimButton, showTasksButton;
    Ref<RewardWindowObject> rewardWindowObject;
    Ref<Node> glow;
    Ref<ui::Label> descriptionText, allStarsText;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;

  // Pays a star task, with its reward window.
  void TakeReward(const std::string& taskId);

 private:
  void PrepareLinks() override;

  void CreateRows();
  // Only an island that has been won can be replayed from here, except for the last, which has nothing beyond it.
  bool IsRowClosed(int locationIndex) const;
  int LocationToScrollTo() const;
  void UpdateEnergy();
  void OnLocationSelected(int locationIndex);

  void UpdateRewardItem();
  void Bounce();
  void ClaimClick();
  void ShowTasksPanel();

  Inject<Game::IQuestsController> _questsController;
  Inject<Game::LocationController> _locationController;
  Inject<Game::EnergyController> _energyController;
  Inject<Game::MechanicInfoWindowService> _infoService;
  Inject<Core::IUserController> _userController;
  Inject<Core::IResourceManager> _resourceManager;
  Inject<ViewManager> _viewManager;

  Parts _parts;
  OrderedMap<int, Ref<MetaQuestsItem>> _activeItems;
  Sequence _sequence;
  bool _clicked = false;
  bool _hasRewards = false;
};

void BuildMetaQuestsWindow(MetaQuestsWindow& view, ui::Builder& ui);

}  // namespace bw::UI
