/*
 * Brings the enemy on stage, starts the fight and deals out the turns. Spawn reads the enemy from
 * the state data, Begin fills the queue, and turn selection takes one entry from it at each visit,
 * until no enemy lives or the round limit is reached. Each turn passes to CheckSkills.
 */
#include "battle/machine/start_states.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_view.h"
#include "battle/systems/enemies_spawn_system.h"
#include "engine/async/wait.h"
#include "engine/rig/rig.h"
#include "run/level/core_constants.h"
#include "run/level/level_models.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/scene/scenery_systems.h"
#include "ui/views/view_manager.h"

namespace bw::Game {
namespace {

// A mini boss or boss is announced first: the stage appears after 0.5 seconds, and the run begins
// 1 second later, 1.5 in all.
constexpr float IntroSecondsBeforeStage = 0.5f, IntroSecondsOverStage = 1;
constexpr int RoundsInQueue = 100;

UI::ShowOptions OverEverything() { return {.blockSwitchPanel = true, .forceOpen = true}; }

}  // namespace

Task<> SpawnEnemiesStateHandler::Spawn() {
  BattleContext& battle = _levelData.BattleContext;
  // A copy of the pointer, taken before the first wait, since a state change would replace the
  // state data.
  const auto battleEnemy = std::get<Ptr<BattleEnemyData>>(_battleSystem.StateData());
  battle.RoundsComplete.Set(1);
  _scene.MoveBattleBackground();
  co_await NextFrame();

  const auto enemy = _scene.RequireSystem<EnemiesSpawnSystem>().SpawnEnemies(*battleEnemy);
  // Hidden until ShowStage, so the enemy is not seen before the stage is up.
  enemy->View()->SkeletonAnimation->Tint.a = 0;
  enemy->ChangeState(CharacterState::Wait);

  const Ptr<BattleEnemyModel> model = battleEnemy->EnemyModel;
  battle.EnemyModel = model;
  battle.EnemyType = model->BattleType;
  // The rewards are added at the spawn, not at the win.
  _levelData.LevelState.ExpBattleReward += model->Exp;
  _levelData.LevelState.MoneyBattleReward += model->Gold;

  if (model->BattleType == BattleEnemyType::Enemy) {
    ShowStage(*enemy);
    // The rest of this coroutine runs after the change, so the battle window opens while the hero
    // is already running.
    _battleSystem.ChangeState(BattleState::PlayerRun, true);
  } else {
    co_await ShowFightWindow(enemy);
  }
  _levelData.TimeConfig.RestoreBattleMultiplier();
  _viewManager->Show(UI::Window::BattleWindow, model, OverEverything());
  _battleSystem.SendStata("round");
}

Task<> SpawnEnemiesStateHandler::ShowFightWindow(Ptr<EnemyCharacterController> enemy) {
  _viewManager->Show(UI::Window::FightWindow, enemy, OverEverything());
  co_await Delay(IntroSecondsBeforeStage);
  ShowStage(*enemy);
  co_await Delay(IntroSecondsOverStage);
  _battleSystem.ChangeState(BattleState::PlayerRun, true);
  _viewManager->Hide(UI::Window::FightWindow);
}

void SpawnEnemiesStateHandler::ShowStage(const EnemyCharacterController& enemy) {
  _scene.ShowCorePanel(true, true);
  _scene.ChangeState(CoreState::Battle);
  enemy.View()->SkeletonAnimation->Tint.a = 1;
}

void PlayerRunStateHandler::OnEnter() {
  // With false the hero just keeps running, and another part has to change the state.
  if (std::get<bool>(_battleSystem.StateData()))
    _battleSystem.ChangeStateWithDelay(BattleState::Battle, CoreConstants::RunBeforeBattle);
}

Task<> BattleStateHandler::Begin() {
  Hero().AnimationController().IdleAnimation();
  if (auto* background = _scene.GetSystem<BackgroundSystem>()) background->ChangeState(BackgroundState::End);
  CreateFightQueue();
  Hero().ChangeState(CharacterState::StartBattle);
  Hero().ChangeState(CharacterState::Wait);
  // Set before the call below, so whoever it reaches already finds the flag.
  _levelData.BattleContext.BattleStart = true;
  _levelData.BattleContext.OnBattleStart();
  co_await Delay(CoreConstants::FirstAttackDelay);
  _battleSystem.ChangeStateWithDelay(BattleState::SelectTurnCharacter, CoreConstants::SelectTurnCharacter);
}

void BattleStateHandler::CreateFightQueue() {
  auto& queue = _levelData.BattleContext.BattleQueue;
  queue.Clear();
  // The hero comes first in each round. With one enemy this gives 200 entries, in turn hero and
  // enemy.
  for (int round = 0; round < RoundsInQueue; ++round) {
    queue.Enqueue(Make<BattleQueueData>(_levelData.LevelState.Character));
    for (const auto& enemy : _levelData.EnemiesManager.Enemies) queue.Enqueue(Make<BattleQueueData>(enemy));
  }
}

void BattleSelectTurnCharacterState::OnEnter() {
  EndLastTurn();
  if (!AnyEnemyLives()) return GiveHeroTheLastWord();

  BattleContext& battle = _levelData.BattleContext;
  const Ptr<BattleQueueData> turn = battle.BattleQueue.Dequeue();
  // An empty turn ends in defeat, as does the round limit. With a limit of 3, the hero still plays
  // the turn that begins round 3; if an enemy lives after it, the next selection ends the run.
  if (!turn || !turn->Character || battle.RoundsComplete.Value() >= _levelData.CoreModel->RoundsLimit) {
    _battleSystem.ChangeState(BattleState::BattleOver);
  } else {
    BeginTurn(turn);
  }
}

void BattleSelectTurnCharacterState::EndLastTurn() {
  BattleContext& battle = _levelData.BattleContext;
  // No turn end is reported at the start of a fight or after CheckDeath, when there is no last
  // character.
  if (const auto last = TurnCharacter()) last->IsHero() ? battle.OnCharacterTurnEnd() : battle.OnEnemyTurnEnd(last);
  battle.CurrentBattleQueueData = nullptr;
  _levelData.LevelState.TurnCharacter.Set(nullptr);
}

// A fight is won at the end of a turn, so when the enemy has died between turns the hero gets one outside the queue.
void BattleSelectTurnCharacterState::GiveHeroTheLastWord() {
  // A hero who fell together with the last enemy must first be revived, or the run is lost.
  if (HeroIsDown()) return CheckDeath();
  _logger.Log("[SelectTurnCharacter] Character Turn");
  _levelData.LevelState.TurnCharacter.Set(_levelData.LevelState.Character);
  _battleSystem.ChangeState(BattleState::CheckSkills);
}

void BattleSelectTurnCharacterState::BeginTurn(const Ptr<BattleQueueData>& turn) {
  BattleContext& battle = _levelData.BattleContext;
  ICharacterData& data = turn->Character->Data();
  _levelData.LevelState.TurnCharacter.Set(turn->Character);
  data.AttackCount = 0;

  // Spawn has already set round 1, so the opening turn does not count. The hero's next regular
  // turn makes it 2; a counterattack leaves the number alone.
  if (!battle.BattleStart && turn->Character->IsHero() && !turn->IsCounterAttack) {
    battle.RoundsComplete.Set(battle.RoundsComplete.Value() + 1);
    _battleSystem.SendStata("round");
    Hero().ResetAfterRound();
  }
  data.ResetAfterRound();
  // Set after the reset, so the reset cannot overwrite it.
  data.IsCounter = turn->IsCounterAttack;

  _logger.Log("[SelectTurnCharacter] Enemy Turn");
  battle.CurrentBattleQueueData = turn;
  _battleSystem.ChangeState(BattleState::CheckSkills);
  // Cleared after the state change, so CheckSkills can still see on entry that this is the opening
  // turn.
  battle.BattleStart = false;
}

}  // namespace bw::Game
