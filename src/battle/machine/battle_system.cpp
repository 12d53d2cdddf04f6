/*
 * Wires the handlers into the machine and fills in the analytics record. A fight goes from
 * SpawnEnemies through PlayerRun and Battle to SelectTurnCharacter, with Delay between some of the
 * steps, and leaves through AllEnemiesDefeated or BattleOver. The handlers keep references to the
 * machine and to the scene's level data, so both have to outlive the map that is built here.
 */
#include "battle/machine/battle_system.h"

#include "battle/machine/end_states.h"
#include "battle/machine/event_states.h"
#include "battle/machine/start_states.h"
#include "battle/machine/turn_states.h"
#include "run/board/dice_controller.h"
#include "run/level/level_models.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "services/analytics/statistic_actions_controller.h"
#include "state/player/user_controller.h"
#include "state/player/user_data.h"

namespace bw::Game {

// Leaves out the states of a board event, so a machine that uses just this map can fight but has
// no handler for StartEvent, Event or EndEvent. None and SelectCardState get no handler either.
BaseBattleSystem::StateHandlers MakeFightStates(BaseBattleSystem& machine, BaseCoreSceneBehaviour& scene) {
  using enum BattleState;
  BaseBattleSystem::StateHandlers states;
  states[Delay] = std::make_unique<DelayBattleStateHandler>(machine, scene.LevelData());
  states[Waiting] = std::make_unique<WaitingBattleStateHandler>(machine, scene.LevelData());
  states[SpawnEnemies] = std::make_unique<SpawnEnemiesStateHandler>(machine, scene);
  states[PlayerRun] = std::make_unique<PlayerRunStateHandler>(machine, scene);
  states[Battle] = std::make_unique<BattleStateHandler>(machine, scene);
  states[SelectTurnCharacter] = std::make_unique<BattleSelectTurnCharacterState>(machine, scene);
  states[CheckSkills] = std::make_unique<CheckSkillsBattleHandlerState>(machine, scene);
  states[PlayerTurn] = std::make_unique<PlayerTurnBattleStateHandler>(machine, scene);
  states[EnemyTurn] = std::make_unique<EnemyTurnBattleStateHandler>(machine, scene);
  states[EndCheckSkills] = std::make_unique<EndCheckSkillsBattleHandlerState>(machine, scene);
  states[CheckRage] = std::make_unique<RageBattleHandlerState>(machine, scene);
  states[DeathCheck] = std::make_unique<BattleCheckDeathStateHandler>(machine, scene);
  states[AllEnemiesDefeated] = std::make_unique<BattleAllEnemiesDefeatedStateHandler>(machine, scene);
  states[Win] = std::make_unique<WinStateHandler>(machine, scene);
  states[BattleOver] = std::make_unique<BattleOverBattleStateHandler>(machine, scene);
  states[Idle] = std::make_unique<IdleStateHandler>(machine, scene.LevelData());
  // Adds nothing to the base handler: once Idle has led here, the machine stays until something
  // outside the handler changes the state.
  states[SelectState] = std::make_unique<SelectStateHandler>(machine, scene.LevelData());
  states[StopRun] = std::make_unique<StopRunStateHandler>(machine, scene);
  return states;
}

BaseBattleSystem::StateHandlers BattleSystem::InitializeStateHandlers() {
  // The event handlers join the map before Start nests the scopes, so they too end with the
  // machine.
  StateHandlers states = MakeFightStates(*this, _coreBehaviour);
  states[BattleState::StartEvent] = std::make_unique<StartEventStateHandler>(*this, _coreBehaviour);
  states[BattleState::Event] = std::make_unique<EventStateHandler>(*this, _coreBehaviour.LevelData());
  states[BattleState::EndEvent] = std::make_unique<EndEventStateHandler>(*this, _coreBehaviour);
  return states;
}

// Reads the run as it stands at the moment of the call, so a state that is about to change the
// round count or the hero's stats has to decide first which values the report should carry.
void BattleSystem::SendStata(const std::string& actionName, const std::string& str3, const std::string& str4) {
  const LevelData& run = _coreBehaviour.LevelData();
  const BattleContext& battle = run.BattleContext;
  const auto heroStat = [&](StatName name) { return RoundToInt(run.LevelState.Character->Data().Stat(name).Value()); };
  // Without a dice controller the roll count goes out as 0, and without an enemy model str2 is
  // empty.
  _actionsController->SendActionsEvent({
      .name1 = "battle",
      .action = actionName,
      .uuid1 = run.LevelConfig.LevelGuid,
      .int1 = _userController->User().GameData->CurrentLocationIndex,
      .int2 = run.TimeConfig.Stopwatch.ElapsedSeconds(),
      .int3 = _diceController ? _diceController->RollsCount() : 0,
      .int5 = battle.RoundsComplete.Value(),
      .int7 = run.LevelState.CurrentLevel,
      .int9 = heroStat(StatName::Damage),
      .int10 = heroStat(StatName::Protection),
      .int11 = heroStat(StatName::CurrentHealth),
      .int12 = heroStat(StatName::MaxHealth),
      .str1 = EnumName(battle.EnemyType),
      .str2 = battle.EnemyModel ? battle.EnemyModel->Id : "",
      .str3 = str3,
      .str4 = str4,
  });
}

}  // namespace bw::Game
