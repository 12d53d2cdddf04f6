// The pop-up that lists every reward for a total of stars. It claims them through the window that opened it.
#pragma once

#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "engine/ui/builder.h"
#include "engine/ui/pointer.h"
#include "home_ui/star_quests/meta_quests_window.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_tile.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IUserController;
}

namespace bw::Game {
class IQuestsController;
struct QuestTaskViewModel;
}  // namespace bw::Game

namespace bw::UI {

class IViewManager;

class MetaQuestsTasksPanelService;

class MetaQuestsTasksPanelItem final : public Component {
 public:
  struct Parts {
    Ref<ui::Label> starsCountText;
    Ref<Node> glow;
    Ref<RewardWindowObject> rewardWindowObject;
    Ref<ui::Button> takeRewardButton;
    Ref<Node> checkMark, lock;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  void Show(const Game::QuestTaskViewModel& viewModel);

  Event<> TakeReward;

 private:
  void OnCreate() override;
  void ShowState(bool isTaken, bool isReached);

  Parts _parts;
};

class MetaQuestsTasksPanel final : public BaseUIControllerOf<Ref<MetaQuestsWindow>>, public ui::IPointerClickHandler {
 public:
  void OnPointerClick(const ui::PointerEvent&) override { SetActive(Tooltip, false); }

  Ref<ui::ScrollView> ScrollRect;
  Prefab Item;
  Ref<ui::Button> CloseButton, TooltipButton;
  Ref<ui::Label> AllStarsText;
  Ref<kit::TooltipView> Tooltip;

 private:
  void HandleArguments(Ref<MetaQuestsWindow> window) override;

  Inject<MetaQuestsTasksPanelService> _service;
};

class MetaQuestsTasksPanelService final {
 public:
  // Scrolls to the first reward that can be claimed, or else to the last that has been.
  void Init(MetaQuestsTasksPanel& panel, Ref<MetaQuestsWindow> window);

 private:
  Inject<Game::IQuestsController> _questsController;
  Inject<Core::IUserController> _userController;
  Inject<IViewManager> _viewManager;
};

void BuildMetaQuestsTasksPanel(MetaQuestsTasksPanel& view, ui::Builder& ui);

}  // namespace bw::UI
