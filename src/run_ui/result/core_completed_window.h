// The end of every run that is won or lost. As it opens it books the run: tasks, progress, gold, streaks and a save.
// Then it shows the result, offers an extra reward for an ad, and leads home.
#pragma once

#include "engine/core/inject.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "shell/logging/logger.h"
#include "ui/rewards/reward_tile.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class IAdvertisingController;
class IExternalController;
class ISceneFlowManager;
class IUserController;
class VibrationController;
struct IExtraRewardAdState;
}  // namespace bw::Core

namespace bw::Game {
class AchievementsController;
class DailyQuestsController;
class EquipController;
class IElixirsController;
class IGamePlayController;
class LocationController;
class RewardController;
}  // namespace bw::Game

namespace bw::UI {

class ISoundManager;
class MetaHeroComponent;
class ViewManager;

// The payload's first item says whether the run was won; the second is not read.
class CoreCompletedWindow final : public BaseUIControllerOf<std::pair<bool, bool>> {
 public:
  // What differs between a win and a loss.
  struct Outcome {
    Ref<Node> state;
    Ref<ui::CanvasGroup> title, chapterObject;
    Ref<ui::Label> chapterText, maxTilesPassedValue;
    Ref<ui::Slider> path;
    Ref<MetaHeroComponent> hero;
  };
  struct Parts {
    Outcome win, lose;
    Ref<ui::CanvasGroup> rewardTextObject, rewardObject;
    Ref<ui::Label> rewardValue;
    Ref<ui::CanvasGroup> additionalReward;
    Ref<Node> additionalRewardContent;
    Ref<ui::Button> additionalRewardButton;
    Ref<ui::Image> extraRewardIcon;
    Ref<ui::Label> extraRewardValueText, placementNotif;
    Ref<ui::Button> continueButton;
    Ref<ui::CanvasGroup> continueCanvasGroup;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  UI::RewardVisualFinder RewardVisualFinder;

 private:
  void PrepareLinks() override;
  void OnDestroy() override;
  void HandleArguments(std::pair<bool, bool> result) override;
  void BookWin(int cells, int locationIndex);
  void ShowOutcome(int tiles, int cells, int locationIndex);
  void OfferExtraReward();
  void GrantGold(int money);
  void UpdateWinLoseInRow();
  void ShowAnimation();
  void ContinueClick();
  Task<> ShowAd();
  void AdditionalRewardGet(const Game::RewardModel& reward);
  const Outcome& ShownOutcome() const { return _isWin ? _parts.win : _parts.lose; }

  Inject<Core::IUserController> _userController;
  Inject<Core::VibrationController> _vibrationController;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::IExternalController> _externalController;
  Inject<Core::IAdvertisingController> _advertisingController;
  Inject<ISoundManager> _soundManager;
  Inject<ViewManager> _viewManager;
  Inject<Game::RewardController> _rewardController;
  Inject<Game::LocationController> _locationController;
  Inject<Game::EquipController> _equipController;
  Inject<Game::IGamePlayController> _gamePlayController;
  LazyInject<Game::IElixirsController> _elixirsController;
  Inject<Game::DailyQuestsController> _dailyQuestsController;
  Inject<Game::AchievementsController> _achievementsController;
  Core::TypedLogger<CoreCompletedWindow> _logger;
  Parts _parts;
  Ptr<Core::IExtraRewardAdState> _placementState;
  bool _isWin = false, _canContinue = false, _adAvailable = false;
};

void BuildCoreCompletedWindow(CoreCompletedWindow& view, ui::Builder& ui);

}  // namespace bw::UI
