// The Upgrades tab: three cards that sell stats, over a bar that runs through the rank and past its chests.
//
// What a purchase sets off, the rank-up panel and a chest's reward, comes even when the window closes first.
#pragma once

#include <vector>

#include "abilities/characters/stat_name.h"
#include "engine/core/inject.h"
#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "engine/ui/slider.h"
#include "home_ui/hero/meta_hero_component.h"
#include "home_ui/upgrades/upgrade_card.h"
#include "progression/upgrades/upgrade_records.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw {
class SignalBus;
}

namespace bw::Core {
class ISceneFlowManager;
class IUserController;
class StatisticActionsController;
}  // namespace bw::Core

namespace bw::Game {
class EquipController;
class MetaPoolManager;
class RewardTooltipsController;
class StatsController;
class UpgradesController;
struct UpgradesData;
}  // namespace bw::Game

namespace bw::UI {

class ViewManager;

// A chest on the bar, with its mark and its level.
class UpgradeCheckpointChest final : public Component {
 public:
  enum class Status { Closed, Open, Opening };

  const Game::UpgradeCheckpointModel* Config = nullptr;
  Status ChestStatus = Status::Closed;

  Ref<Rig> Figure;
  Ref<ui::Label> LevelText;
  Ref<ui::Button> TooltipButton;
};

class UpgradesWindow final : public BaseUIController, public Game::ITutorialWindowTarget {
 public:
  struct Parts {
    std::vector<Ref<UpgradeCard>> upgradeCards;
    std::vector<Ref<UpgradeFrame>> upgradeFrames;
    Ref<ui::Label> currentRank, nextRank, prevLevelText, middleLevelText, nextLevelText, levelBubbleText;
    Ref<ui::Slider> slider;
    Ref<ui::Button> rankButton, cheatBuyAllButton;
    Ref<MetaHeroComponent> metaHeroComponent;
    // The chests and the bubble are anchored along a rectangle as long as the bar.
    Ref<Node> checkpointsParent;
    Ref<ui::RectTransform> levelBubble;
    Ref<ParticleAttractor> plusOneAttractor;
    Prefab plusOneParticle, checkpointChest;
  };
  void Bind(Parts parts) { _parts = std::move(parts); }

  void TranslateTerms() override;
  Node* GetTutorialElement(const std::string& elementName) override;

 private:
  void OnCreate() override;

  void CardClicked(Game::StatName stat);
  void ReportTap(Game::StatName stat);
  void SendPlusOne(Game::StatName stat);
  void RankClicked();
  void BuyAll();
  Task<> UpdateRankDelayAsync();

  void UpdateCards();
  void UpdateRank();
  void UpdateSlider();
  void UpdateLevelBubble();

  void CreateCheckpoints();
  void UpdateCheckpoints();
  void OpenChest(UpgradeCheckpointChest& chest);
  static void ShowOpen(UpgradeCheckpointChest& chest);
  void OnLockedCheckpointChestClick(const UpgradeCheckpointChest& chest);

  const Game::UpgradesData& Progress() const;
  int FirstLevelOfRank() const;
  // How far along the bar a level lies, from 0 to 1.
  float ShareOfRank(int level) const;
  float FinalValue(Game::StatName stat);
  Game::MetaPoolManager& Pools() const;

  Inject<Game::UpgradesController> _upgradesController;
  Inject<Game::StatsController> _statsController;
  Inject<Game::EquipController> _equipController;
  Inject<Game::RewardTooltipsController> _rewardTooltipsController;
  Inject<Core::IUserController> _userController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::StatisticActionsController> _actionsController;
  Inject<ViewManager> _viewManager;
  Inject<SignalBus> _signalBus;

  Parts _parts;
  std::vector<Ref<UpgradeCheckpointChest>> _checkpointChests;
  Tween _sliderTween;
  // The frames are used in turn, so the one that is taken is always the oldest.
  size_t _framesShown = 0;
  bool _canPress = true;
  // The rank is complete, and the next one is not on show yet.
  bool _levelChanged = false;
};

void BuildUpgradesWindow(UpgradesWindow& view, ui::Builder& ui);

}  // namespace bw::UI
