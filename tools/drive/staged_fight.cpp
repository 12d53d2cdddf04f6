/*
 * Stages single fights by putting the battle machine straight into its enemy-spawning state with
 * an enemy made on the spot. Each way into a run ends in `AwaitRun`, which gives the hero the same
 * known stats, so that fights start alike. `Begin`, `Finish` and, after a win, `ReturnToBoard` are
 * then called in that order, and drive the game's frames while they wait.
 */
#include "drive/staged_fight.h"

#include "abilities/characters/character_stats.h"
#include "progression/mechanics/mechanic_records.h"
#include "run/level/core_constants.h"
#include "run/level/level_models.h"
#include "shell/scenes/scene_flow.h"
#include "shell/startup/base_controller.h"
#include "state/config/configs_controller.h"
#include "state/config/system_model.h"
#include "ui/views/view_manager.h"

namespace bw::drive {
namespace {

using namespace Game;
using enum StatName;

// The base for both sides. Damage is left out because it differs: 100 for the hero, 10 for an
// enemy.
const StatValues Plain{
    {MaxHealth, 1000},      {Protection, 0},    {CritChance, 0},          {CritDamage, 0.5f},
    {Evasion, 0},           {CounterAttack, 0}, {CounterAttackDamage, 1}, {ComboAttack, 0},
    {ComboAttackDamage, 1}, {AttackCount, 1},   {RageChargeAttack, 0},    {RageDamage, 2},
    {AddBuffMultiplier, 1}, {Revive, 0},
};

void UnlockRage() {
  for (MechanicUnlockModel& unlock : Resolve<Core::IConfigsController>().SystemModel().MechanicConfig->Configs) {
    if (unlock.Type == MechanicType::Rage) unlock.CompletedLocationIndex = 0;
    // `NewRun` passes through home without stopping to be told what has opened.
    unlock.ShowUnlock = false;
  }
}

}  // namespace

StagedFight::StagedFight(Driver& game) : _game(game) {
  Scope startUp;
  // Subscribed before `AwaitRun` drives any frames, and held by the scope until the run is ready.
  // The unlocking edits the loaded configuration, so it waits for this event.
  Core::LifecycleEvents::OnInit.Subscribe(startUp, UnlockRage);
  AwaitRun();
}

void StagedFight::NewRun() {
  auto& scenes = Resolve<Core::ISceneFlowManager>();
  Resolve<UI::ViewManager>().CloseAllWindows();
  scenes.SwitchSceneAsync(Core::Scene::Meta);
  _game.Until([&] { return !scenes.IsLoading(); }, "the home screen");
  scenes.SwitchSceneAsync(Core::Scene::Core);
  AwaitRun();
}

void StagedFight::AwaitRun() {
  const auto& scenes = Resolve<Core::ISceneFlowManager>();
  _game.Until(
      [&] {
        _game.TryTap("Accept");
        return scenes.CurrentScene() == Core::Scene::Core && !scenes.IsLoading();
      },
      "the run");
  // The objective needs a moment to appear; without this pause `UntilGone` could pass before it is
  // there.
  _game.Wait(0.5);
  _game.UntilGone("Objective");
  // Marks the ad's revive as used up. It belongs to the run's state, so it is set again for each
  // run.
  Run().LevelState.ReviveAdShown = true;
  SetHeroStats(Plain);
  SetHeroStats({{Damage, 100}, {MaxHealth, 1000}});
}

void StagedFight::Restart(const std::function<void(Core::SystemModel&)>& configure) {
  _game.Restart();
  Scope startUp;
  Core::LifecycleEvents::OnInit.Subscribe(startUp, [&] {
    // Goes first, so that `configure` has the last word on the unlocks too.
    UnlockRage();
    if (configure) configure(Resolve<Core::IConfigsController>().SystemModel());
  });
  AwaitRun();
}

void StagedFight::SetHeroStats(const StatValues& stats) {
  for (const auto& [name, value] : stats) {
    Hero()->StatsController().SetStat(name, value);
    // A new maximum also fills the hero up: {MaxHealth, 5000} leaves him at 5000 of 5000.
    if (name == MaxHealth) Hero()->StatsController().SetStat(CurrentHealth, value);
  }
}

Ptr<EnemyCharacterController> StagedFight::Begin(const Opponent& opponent) {
  const auto model = Make<BattleEnemyModel>();
  model->Id = model->ViewType = opponent.ViewType;
  model->BattleType = opponent.BattleType;
  model->SkillsId = opponent.Skills;
  model->Gold = opponent.Gold;
  model->Exp = opponent.Exp;

  const auto data = Make<EnemyData>();
  data->ViewType = opponent.ViewType;
  data->AttackType = opponent.AttackType;
  // Later layers overwrite earlier ones. An opponent with only {MaxHealth, 50} gets 50 in place of
  // 1000 and keeps Damage 10.
  for (const StatValues& layer : {StatValues{{Damage, 10}}, Plain, opponent.Stats}) {
    for (const auto& [name, value] : layer) data->BaseStatsData[name] = MakeStat(value);
  }

  Resolve<UI::ViewManager>().Hide(UI::UiPanel::DicePanel);
  Machine().ChangeState(BattleState::SpawnEnemies, Make<BattleEnemyData>(model, data));
  _game.Until([this] { return Machine().BattleState() != BattleState::SpawnEnemies; }, "the enemy");
  return Run().EnemiesManager.Enemies.at(0);
}

// Waiting counts as over, so `Finish` belongs after `Begin`, which returns only once the machine
// has left SpawnEnemies.
bool StagedFight::IsOver() const {
  const BattleState state = Machine().BattleState();
  return state == BattleState::Waiting || state == BattleState::Win || state == BattleState::BattleOver;
}

BattleState StagedFight::Finish() {
  constexpr double Patience = 600;
  _game.Until([this] { return IsOver(); }, "the end of the fight", Patience);
  return Machine().BattleState();
}

void StagedFight::ReturnToBoard() {
  _game.Wait(CoreConstants::DieAnimationDelay + 0.1);
  Resolve<UI::ViewManager>().Hide(UI::Window::BattleWindow);
  Scene().ShowCorePanel(false, true);
  _game.Wait(0.5);
}

// Looked up at every call, so `Run`, `Machine` and `Hero` follow the game through `NewRun` and
// `Restart`. A reference kept from before either should be fetched again.
BaseCoreSceneBehaviour& StagedFight::Scene() const {
  return *Resolve<Core::ISceneFlowManager>().GetSceneController<BaseCoreSceneBehaviour>();
}

}  // namespace bw::drive
