// The islands in a list that rests on one of them, with that island's chests in front of it.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/async/scope.h"
#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "engine/ui/builder.h"
#include "home_ui/level_rewards/chest_panel.h"
#include "home_ui/map/location_island_item.h"
#include "ui/views/base_ui_controller.h"
#include "ui/widgets/vertical_snap_scroll.h"

namespace bw::Core {
class IConfigurator;
class IResourceManager;
class IUserController;
struct ConfLocation;
}  // namespace bw::Core

namespace bw::Game {
class LevelRewardsController;
class MechanicInfoWindowService;
class RewardController;
}  // namespace bw::Game

namespace bw::UI {

class IViewManager;

// One row of the list. Bind must come before Init, which writes to the parts.
class LocationRewardItem final : public Component {
 public:
  struct Parts {
    Ref<ui::Image> island, lock;
    Ref<LocationNamePanel> namePanel;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  // `percent` is a whole number such as 42, not a fraction. Leaves the row faded as for a nearness
  // of 0.
  void Init(const Core::ConfLocation& location, bool isLocked, const Sprite* sprite, int percent);
  // By its nearness to the list's focus, from 0 to 1.
  void ChangeAlpha(float value);

 private:
  Parts _parts;
};

class MetaLevelRewardsWindowService;

// Holds the parts that BuildMetaLevelRewardsWindow fills in; what they do is decided in the
// service.
class MetaLevelRewardsWindow final : public BaseUIController {
 public:
  Task<> Show() override;

  // The template from which the service creates one row per location.
  Prefab LocationItem;
  // The member takes the name of its type, so the type has to be written with `UI::`.
  Ref<UI::VerticalSnapScroll> VerticalSnapScroll;
  Ref<UI::ChestPanel> ChestPanel;
  Ref<ui::Button> CloseButton, ClaimAllButton, InfoButton;

 private:
  Inject<MetaLevelRewardsWindowService> _service;
};

class MetaLevelRewardsWindowService final : public Scoped {
 public:
  // Needs the window's parts filled in. Completes when the list is ready and the first island is
  // selected.
  Task<> Init(Ref<MetaLevelRewardsWindow> window);

 private:
  void CreateRows();
  void SnapToFirstLocation();
  void ItemSelected(int locationIndex);
  void StartDrag();
  void ClaimAllChestsOnLevel();

  Inject<Game::LevelRewardsController> _levelRewardsController;
  Inject<Game::RewardController> _rewardController;
  Inject<Game::MechanicInfoWindowService> _infoService;
  Inject<Core::IConfigurator> _configurator;
  Inject<Core::IUserController> _userController;
  Inject<Core::IResourceManager> _resourceManager;
  Inject<IViewManager> _viewManager;

  Ref<MetaLevelRewardsWindow> _window;
  // In the order of the configured locations, so that the list's row numbers index it.
  std::vector<Ref<LocationRewardItem>> _rows;
};

void BuildMetaLevelRewardsWindow(MetaLevelRewardsWindow& view, ui::Builder& ui);

}  // namespace bw::UI
