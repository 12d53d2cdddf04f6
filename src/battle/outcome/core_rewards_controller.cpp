#include "battle/outcome/core_rewards_controller.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_controller.h"
#include "battle/outcome/exp_controller.h"
#include "engine/async/wait.h"
#include "run/cards/cards_controller.h"
#include "run/elixirs/elixirs_interfaces.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run_ui/battle/battle_window.h"
#include "run_ui/cards/level_up_window.h"
#include "run_ui/hud/money_counter.h"
#include "run_ui/hud/stat_panel.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/system_model.h"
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
  ExpController& exp = _coreSceneBehaviour->ExpController();
  exp.OnExpChanged.Subscribe(_run, [this] { OnExpChanged(); });
  UI::LevelUpWindow::CurrentLevel = exp.CurrentLevel();
  UI::LevelUpWindow::CurrentExpPbValue = static_cast<float>(exp.Exp()) / static_cast<float>(exp.ExpToNextLevel());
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
    const auto counter = _viewManager->Get<UI::CoreMoneyCounter>(UiPanel::CoreMoneyCounter);
    for (const UiPanel panel : {UiPanel::CoreProgressBar, UiPanel::CoreHitsPanel, UiPanel::SpeedButton}) {
      _viewManager->Hide(panel);
    }
    co_await ShowPay(run, counter);
    co_await VisualizeExpLevelsAndCardsAsync();
    if (counter) counter->HideCounter(0);
  } catch (const std::exception& failure) {
    Log::Error(Format("[CoreRewardsController] Exception in OnBattleWin: {0}", failure.what()));
  }
}

// The pay itself arrives meanwhile, when the enemy's death has played out.
Task<> CoreRewardsController::ShowPay(Scope&, Ref<UI::CoreMoneyCounter> counter) {
  constexpr float BubbleSeconds = 1, CountUpSeconds = 0.1f;
  const LevelState& state = _coreSceneBehaviour->LevelData().LevelState;
  const int moneyBefore = state.Money();
  const int gold = _elixirsController->ScaleGold(state.MoneyBattleReward);
  const int exp = _elixirsController->ScaleExp(state.ExpBattleReward);
  const auto window = _viewManager->Get<UI::BattleWindow>(Window::BattleWindow);
  if (window && (state.ExpBattleReward > 0 || state.MoneyBattleReward > 0)) {
    co_await window->ShowRewardAsync(exp, gold, BubbleSeconds);
  }
  if (counter) counter->UpdateMoney(moneyBefore, state.Money(), true);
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
      co_await OfferCards(run, level);
      exp.SetLastRewardedLevel(level + 1);
    }
    shown = {exp.CurrentLevel(), exp.Exp()};
    co_await ShowExp(run, shown.first, shown.second, std::exchange(isFirstUpdate, false));
  }
}

// The first update sends particles to the bar, which takes longer.
Task<> CoreRewardsController::ShowExp(Scope&, int level, int64_t exp, bool isFirstUpdate) {
  constexpr float SecondsWithParticles = 0.8f, SecondsWithout = 0.3f;
  const auto stats = _viewManager->Get<UI::StatPanel>(UiPanel::CoreStatsPanel);
  if (stats) stats->ExpChanged(level, exp, isFirstUpdate);
  co_await Delay(isFirstUpdate ? SecondsWithParticles : SecondsWithout);
}

Task<> CoreRewardsController::OfferCards(Scope&, int level) {
  // A mini-boss's cards come in the same window, after a delay. Of two such windows, a pick would close the wrong one.
  while (_viewManager->IsAwaitingShow() || _viewManager->IsShowing(Window::LevelUpWindow)) co_await NextFrame();
  // The player is leaving the run: its cards would open over the home screen and act on a run that is gone.
  if (_sceneFlowManager->IsLoading()) co_return;
  UI::LevelUpWindow::CurrentLevel = level;

  const auto cards = DrawCards(level);
  if (cards.empty()) {
    // The window counts the levels that it shows, and must not fall behind.
    ++UI::LevelUpWindow::CurrentLevel;
    co_return;
  }
  _viewManager->Show(Window::LevelUpWindow, cards, {.blockSwitchPanel = true, .forceOpen = true});
  co_await _viewManager->WaitWindowHiddenAsync(Window::LevelUpWindow);
}

// For leaving that level. There are no cards of the two middling rarities.
std::vector<Ptr<CardModel>> CoreRewardsController::DrawCards(int level) const {
  constexpr int UsualCount = 3;
  const CoreProgressionModel& progression = *_coreSceneBehaviour->SystemModel().CoreProgressionModel;
  const CardRarity rarity = progression.GetLevelProgression(level)->CardsRarity;
  if (rarity == CardRarity::Uncommon || rarity == CardRarity::Rare) return {};

  const bool showsMore = _elixirsController->IsActiveElixir(ElixirType::SkillsCount);
  const int count = showsMore
                        ? _elixirsController->ActiveElixirs().at(ElixirType::SkillsCount).Parameters->ShowCardsCount
                        : UsualCount;
  const CardProbability& odds = progression.CardProbabilities.at(rarity);
  return _coreSceneBehaviour->CardsController().SelectMultipleCards(count, odds.CommonProbability, odds.EpicProbability,
                                                                    odds.LegendaryProbability);
}

}  // namespace bw::Game
