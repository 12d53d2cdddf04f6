// The logic of merging by hand. The first pick decides what else may be picked; taking it back starts over.
#pragma once

#include <vector>

#include "engine/core/inject.h"
#include "home_ui/equipment/equip_item_view.h"
#include "home_ui/equipment/merge_windows.h"
#include "progression/equipment/equip_data.h"

namespace bw::Core {
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {
class EquipController;
class RewardController;
}  // namespace bw::Game

namespace bw::UI {

class EquipMergeResultWindow;
class ISoundManager;
class ViewManager;

class EquipMergeWindowService final {
 public:
  void Init(EquipMergeController& window);

 private:
  using Item = Ptr<Game::EquipData>;

  void ItemClicked(const Item& item, const EquipItemView& tile);
  void SlotClicked(const Item& item);
  void FinalItemClicked(const Item& preview);
  void OnMergeClick();
  void OnBackClick();

  void Reset();
  void ShowMatches(const Item& first);
  void ShowStage(bool picking);
  // Marks the picked tiles, and opens the merge button once there are enough.
  void ShowPicks();
  std::vector<Item> Picks() const;
  // Null finds the first empty input.
  Ref<EquipItemView> InputHolding(const Item& item) const;
  std::vector<Item> Owned() const;

  Inject<Game::EquipController> _equipController;
  Inject<Game::RewardController> _rewardController;
  Inject<Core::IUserController> _userController;
  Inject<ViewManager> _viewManager;
  Inject<Core::StatisticActionsController> _statistics;

  Ref<EquipMergeController> _window;
};

class EquipMergeResultService final {
 public:
  void Init(EquipMergeResultWindow& view, const Ptr<Game::EquipData>& item);

 private:
  Inject<ViewManager> _viewManager;
  Inject<ISoundManager> _soundManager;
};

}  // namespace bw::UI
