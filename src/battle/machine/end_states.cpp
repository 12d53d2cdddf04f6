/*
 * Decides how a fight ends and what follows. A fallen hero is revived and returns to turn
 * selection, or the run is lost; a beaten enemy leads back to the board, or to the win if it was
 * the boss. State changes take effect at once, inside the call, so code after ChangeState runs
 * with the machine already in the next state.
 */
#include "battle/machine/end_states.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_view.h"
#include "battle/machine/revive_controller.h"
#include "battle/systems/drop_systems.h"
#include "battle/systems/health_bars_system.h"
#include "run/cards/cards_controller.h"
#include "run/level/core_constants.h"
#include "run/level/level_models.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

void ShowRunResult(UI::ViewManager& viewManager, bool isWon, float delay) {
  viewManager.Show(UI::Window::CoreCompletedWindow, std::pair(isWon, true), {.delaySec = delay});
}

}  // namespace

// The free revive comes first, so an ad is not offered while a charge can be used. The offer needs
// both its window and the controller's consent; if either is missing, the run is lost without a
// prompt.
void BattleCheckDeathStateHandler::OnEnter() {
  ReviveController& revives = _scene.ReviveController();
  if (revives.CanRevive(Hero())) {
    FightOnAfter(revives.Revive(_levelData.LevelState.Character));
  } else if (_reviveWindow && revives.CanReviveForAd()) {
    OfferRevive();
  } else {
    _battleSystem.ChangeState(BattleState::BattleOver);
  }
}

void BattleCheckDeathStateHandler::OfferRevive() {
  _viewManager->Show(UI::UiPanel::PrelossingScreen);
  // Tied to this state: leaving it drops both subscriptions, so a late answer cannot change the
  // state of a later fight.
  _reviveWindow->DieEvent.Subscribe(_whileCurrent, [this] { _battleSystem.ChangeState(BattleState::BattleOver); });
  _reviveWindow->AdEvent.Subscribe(_whileCurrent, [this] {
    // The offer is settled: a tap on its panel as it fades must not end the fight under the revive.
    _whileCurrent.Clear();
    FightOnAfter(_scene.ReviveController().ReviveForAd(_levelData.LevelState.Character));
  });
}

// The turn is chosen only after the revival has ended, when the hero has health again; sooner, the
// hero would still count as down.
Task<> BattleCheckDeathStateHandler::FightOnAfter(Task<> revival) {
  co_await revival;
  _battleSystem.ChangeState(BattleState::SelectTurnCharacter);
}

void BattleAllEnemiesDefeatedStateHandler::OnEnter() {
  BattleReport& report = _levelData.CurrentReport;
  // Sent before the branches below complete the battle, and before the report that supplies the
  // damage is reset.
  _battleSystem.SendStata("win", report.GetCharacterDamageForStata(), report.GetEnemyDamageForStata());
  _levelData.BattleContext.EnemyType == BattleEnemyType::Boss ? WinRun() : ReturnToBoard();
  Hero().AnimationController().VictoryAnimation();
  _levelData.TimeConfig.CacheBattleMultiplier();
  report.Reset();
}

void BattleAllEnemiesDefeatedStateHandler::ReturnToBoard() {
  _levelData.BattleContext.BattleCompleted();
  Hero().ResetAfterRound();
  // Even with 0 seconds this passes through Delay, so Waiting is announced on a later update,
  // after the cards are offered and the report is reset.
  _battleSystem.ChangeStateWithDelay(BattleState::Waiting, 0);
  if (_levelData.BattleContext.EnemyType == BattleEnemyType::MiniBoss) OfferCards(*_levelData.BattleContext.EnemyModel);
  Hero().ChangeState(CharacterState::WaitNextWave);
}

void BattleAllEnemiesDefeatedStateHandler::OfferCards(const BattleEnemyModel& miniBoss) {
  constexpr float DelaySeconds = 1;
  // A mini boss with no cards to show opens no window.
  if (miniBoss.ShowCardsAmount <= 0) return;
  auto cards = _scene.CardsController().SelectMultipleCards(miniBoss.ShowCardsAmount, miniBoss.CommonProbability,
                                                            miniBoss.EpicProbability, miniBoss.LegendaryProbability);
  Core::ListExtensions::Shuffle(cards);
  _viewManager->Show(UI::Window::LevelUpWindow, std::move(cards), {.delaySec = DelaySeconds});
}

void BattleAllEnemiesDefeatedStateHandler::WinRun() {
  BattleContext& battle = _levelData.BattleContext;
  // The round count is handed over before BattleCompleted is called. A boss beaten in round 4
  // passes 4.
  battle.BossKilledInRounds(battle.RoundsComplete.Value());
  battle.BattleCompleted();
  _battleSystem.ChangeState(BattleState::Win);
}

// The run's systems are not told of the win, so it is counted here, before the result window saves it.
void WinStateHandler::OnEnter() {
  if (auto* completion = _scene.GetSystem<CompletedLevelSystem>()) completion->CountWin();
  ShowRunResult(*_viewManager, true, 0);
}

void BattleOverBattleStateHandler::OnEnter() {
  _levelData.LevelState.Lose = true;
  BattleReport& report = _levelData.CurrentReport;
  report.CalcData();
  _battleSystem.SendStata("lose", report.GetCharacterDamageForStata(), report.GetEnemyDamageForStata());

  _scene.RequireSystem<HealthBarsSystem>().HideAllBars();
  for (const auto& enemy : _levelData.EnemiesManager.Enemies) SetActive(enemy->View(), false);
  // The loss window waits a moment, while the win window is shown without delay.
  ShowRunResult(*_viewManager, false, CoreConstants::ShowLoseWindowDelay);
}

}  // namespace bw::Game
