// The run's pause menu: sound, vibration, and the way out. It holds a fight still for as long as it is up.
#pragma once

#include "engine/core/inject.h"
#include "ui/kit/kit.h"
#include "ui/views/base_ui_controller.h"

namespace bw::Core {
class ISceneFlowManager;
class IUserController;
}  // namespace bw::Core

namespace bw::Game {
class AchievementsController;
class BaseCoreSceneBehaviour;
class DailyQuestsController;
class RewardController;
}  // namespace bw::Game

namespace bw::UI {

class ISoundManager;
class ViewManager;

// Makes the button on its node open the pause panel.
class CoreSettingsButton final : public Component {
  void OnCreate() override;

  Inject<ViewManager> _viewManager;
};

// The page that asks before a run is left.
struct CoreEnergyLeavePanel {
  Ref<Node> Page;
  Ref<ui::Button> OkButton, CloseButton;
};

class CorePausePanel final : public BaseUIController {
 public:
  struct Parts {
    Ref<Node> settingsPanel;
    Ref<ui::Button> closeButton, resumeButton, exitButton, soundButton, vibrationButton;
    CoreEnergyLeavePanel energyLeavePanel;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  Task<> Hide() override;

 private:
  void PrepareLinks() override;
  void OnDestroy() override { Resume(); }
  void Pause();
  void Resume();
  void Close();
  void ShowSettingsPanel() { ShowPage(_parts.settingsPanel); }
  void ShowEnergyLeavePanel() { ShowPage(_parts.energyLeavePanel.Page); }
  void ToggleSound();
  void ToggleVibration();
  void ShowSwitches();
  // Pays the gold gathered so far, and goes home without a result.
  void Exit();

  Inject<ViewManager> _viewManager;
  Inject<ISoundManager> _soundManager;
  Inject<Core::ISceneFlowManager> _sceneFlowManager;
  Inject<Core::IUserController> _userController;
  Inject<Game::RewardController> _rewardController;
  Inject<Game::DailyQuestsController> _dailyQuestsController;
  Inject<Game::AchievementsController> _achievementsController;
  Parts _parts;
  Ref<Game::BaseCoreSceneBehaviour> _coreScene;
  bool _holdsPause = false, _hasLeft = false;
};

void BuildCorePausePanel(CorePausePanel& view, ui::Builder& ui);

}  // namespace bw::UI
