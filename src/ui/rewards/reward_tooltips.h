// The bubbles that explain rewards. Each points at what was tapped, and a tap anywhere closes it.
#pragma once

#include <optional>

#include "ui/rewards/reward_tile.h"
#include "ui/rewards/reward_window_params.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IUserController;
}

namespace bw::UI {

class IViewManager;

// One currency: what it is for, and how much of it the player has.
class RewardResourceTooltipPanel final : public BaseUIControllerOf<ResourceTooltipArgs> {
 public:
  struct Parts {
    Ref<kit::TooltipView> bubble;
    Ref<ui::Label> title, description, currentAmount;
    Ref<RewardWindowObject> resourceIcon;
    Ref<ui::Button> closeButton;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void HandleArguments(ResourceTooltipArgs args) override;
  void Describe(Core::CurrencyData::Types currency);
  // A purchase or a reward may land while the bubble is up, and it must not go on telling the old amount.
  void OnLateUpdate() override;
  int64_t Owned() const;

  Inject<Core::IUserController> _userController;
  Inject<IViewManager> _viewManager;
  Parts _parts;
  std::optional<Core::CurrencyData::Types> _currency;
  int64_t _shownAmount = 0;
};

// A title and a text, over any number of rewards.
class MultipleResourcesDescriptionPanel final : public BaseUIControllerOf<MultipleResourcesTooltipArgs> {
 public:
  struct Parts {
    Ref<kit::TooltipView> bubble;
    Ref<ui::Label> title, description;
    Ref<Node> rewardsParent;
    RewardTileOptions tile;
    Ref<ui::Button> closeButton;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

 private:
  void HandleArguments(MultipleResourcesTooltipArgs args) override;

  Inject<IViewManager> _viewManager;
  Parts _parts;
};

}  // namespace bw::UI
