#include "battle/outcome/core_rewards_controller.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_controller.h"
#include "battle/outcome/exp_controller.h"
#include "engine/async/wait.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run_ui/battle/battle_window.h"
#include "run_ui/hud/money_counter.h"
#include "run_ui/hud/stat_panel.h"
#include "shell/scenes/scene_flow.h"
#include "ui/views/view_manager.h"

namespace bw::Game {

using UI::UiPanel;
using UI::Window;

void CoreRewardsController::OnInit() {
  _sceneFlowManager->OnAfterShow.Subscribe(*this, &CoreRewardsController::OnAfterShow);
  _sceneFlowManager->OnHide.Subscribe(*this, &CoreRewardsController::OnHide);
}

void CoreRewardsController::OnAfterShow(Core::Scene scene) {
  if (scene != Core::Scene::Core) return;
  _coreSceneBehaviour = _sceneFlowManager->GetSceneController<BaseCoreSceneBehaviour>();
  _coreSceneBehaviour->ExpController().OnExpChanged.Subscribe(_run, [this] { OnExpChanged(); });
}

void CoreRewardsController::OnHide(Core::Scene scene) {
  if (scene == Core::Scene::Core) _run.Clear();
}

// In a fight, the levels wait for the win's presentation.
void CoreRewardsController::OnExpChanged() {
  if (!_viewManager->IsShowing(Window::BattleWindow)) VisualizeExpLevelsAndCardsAsync();
}

Task<> CoreRewardsController::PresentWin(Scope& run) {
  try {
    _viewManager->Show(UiPanel::CoreMoneyCounter);
    for (const UiPanel panel : {UiPanel::CoreProgressBar, UiPanel::CoreHitsPanel, UiPanel::SpeedButton})
      _viewManager->Hide(panel);
    co_await ShowPay(run);
    co_await VisualizeExpLevelsAndCardsAsync();
    if (const auto counter = _viewManager->Get<UI::CoreMoneyCounter>(UiPanel::CoreMoneyCounter))
      counter->HideCounter(0);
  } catch (const std::exception& failure) {
    Log::Error(Format("[CoreRewardsController] Exception in OnBattleWin: {0}", failure.what()));
  }
}

Task<> CoreRewardsController::ShowPay(Scope&) {
  constexpr float BubbleSeconds = 1, CountUpSeconds = 0.1f;
  const LevelState& state = _coreSceneBehaviour->LevelData().LevelState;
  const int gold =
      _elixirsController ? _elixirsController->ScaleGold(state.MoneyBattleReward) : state.MoneyBattleReward;
  const int exp = _elixirsController ? _elixirsController->ScaleExp(state.ExpBattleReward) : state.ExpBattleReward;
  const auto window = _viewManager->Get<UI::BattleWindow>(Window::BattleWindow);
  if (window && (state.ExpBattleReward > 0 || state.MoneyBattleReward > 0)) {
    co_await window->ShowRewardAsync(exp, gold, BubbleSeconds);
  }
  // The enemy's drop has been paid already.
  if (const auto counter = _viewManager->Get<UI::CoreMoneyCounter>(UiPanel::CoreMoneyCounter)) {
    counter->UpdateMoney(std::max(0, state.Money() - gold), state.Money(), true);
  }
  co_await Delay(CountUpSeconds);
}

Task<> CoreRewardsController::VisualizeExpLevelsAndCardsAsync() {
  if (_visualization.Done()) _visualization = PlayLevels(_run);
  return _visualization;
}

Task<> CoreRewardsController::PlayLevels(Scope& run) {
  ExpController& exp = _coreSceneBehaviour->ExpController();
  bool isFirstUpdate = true;
  // Experience may go on arriving while the bar moves, so look again after every wait.
  for (std::pair<int, int64_t> shown{}; shown != std::pair(exp.CurrentLevel(), exp.Exp());) {
    while (exp.CurrentLevel() > exp.LastRewardedLevel()) {
      const int level = exp.LastRewardedLevel();
      co_await ShowExp(run, level + 1, 0, std::exchange(isFirstUpdate, false));
      _coreSceneBehaviour->LevelData().LevelState.Character->AnimationController().ActionAnimation();
      exp.SetLastRewardedLevel(level + 1);
    }
    shown = {exp.CurrentLevel(), exp.Exp()};
    co_await ShowExp(run, shown.first, shown.second, std::exchange(isFirstUpdate, false));
  }
}

// The first update sends particles to the bar, which takes longer.
Task<> CoreRewardsController::ShowExp(Scope&, int level, int64_t exp, bool isFirstUpdate) {
  constexpr float SecondsWithParticles = 0.8f, SecondsWithout = 0.3f;
  if (const auto stats = _viewManager->Get<UI::StatPanel>(UiPanel::CoreStatsPanel))
    stats->ExpChanged(level, exp, isFirstUpdate);
  co_await Delay(isFirstUpdate ? SecondsWithParticles : SecondsWithout);
}

}  // namespace bw::Game
