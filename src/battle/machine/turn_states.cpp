/*
 * Runs a single turn as a chain of states, each moving the turn character on and waiting for its
 * state to come back. CheckSkills leads to the hero's or the enemy's turn, then to EndCheckSkills,
 * CheckRage and SelectTurnCharacter, with exits when a side has fallen. The handlers share no data
 * of their own: they meet through the character's CurrentState and the battle context.
 */
#include "battle/machine/turn_states.h"

#include "abilities/characters/character_stats.h"
#include "abilities/characters/character_statuses.h"
#include "abilities/runtime/abilities_system.h"
#include "run/level/core_constants.h"
#include "run/scene/base_core_scene_behaviour.h"

namespace bw::Game {

void TurnStateHandler::UseAbilitiesThen(std::function<void()> next) {
  const auto character = TurnCharacter();
  // A hero who fell while using abilities is still in that state when revived, and could not be handed back to it.
  const CharacterState current = character->Data().CurrentState.Value();
  // The next state has to be set before the change below, because it tells the abilities system
  // where to send the character afterwards.
  _scene.RequireSystem<AbilitiesSystem>().SetNextState(current == CharacterState::UseAbilities ? CharacterState::Wait
                                                                                               : current);
  character->ChangeState(CharacterState::UseAbilities);
  character->Data().CurrentState.Subscribe(_whileCurrent, [next](CharacterState state) {
    if (state != CharacterState::UseAbilities) next();
  });
}

// WaitTurn is the request to attack: CharactersTurnSystem finds it on its update and turns it into
// Attack or CustomAttack. A character that can neither use skills nor attack gets TurnEnd within
// this call.
void TurnStateHandler::Act(IBaseCharacterController& character) {
  const CharacterStatusController& statuses = character.StatusController();
  if (statuses.CanUseSkills()) {
    _scene.RequireSystem<AbilitiesSystem>().SetNextState(CharacterState::WaitTurn);
    character.ChangeState(CharacterState::UseAbilities);
  } else {
    character.ChangeState(statuses.CanAttack() ? CharacterState::WaitTurn : CharacterState::TurnEnd);
  }
}

void TurnStateHandler::AtTurnEnd(IBaseCharacterController& character, std::function<void()> next) {
  character.Data().CurrentState.Subscribe(_whileCurrent, [next](CharacterState state) {
    if (state == CharacterState::TurnEnd) next();
  });
}

void CheckSkillsBattleHandlerState::OnEnter() {
  UseAbilitiesThen([this] {
    const Ptr<BattleQueueData>& turn = _levelData.BattleContext.CurrentBattleQueueData;
    // Without a queued turn, the turn counts as the hero's.
    const bool isHeros = !turn || turn->Character->IsHero();
    _battleSystem.ChangeStateWithDelay(isHeros ? BattleState::PlayerTurn : BattleState::EnemyTurn,
                                       CoreConstants::CheckSkills);
  });
}

void PlayerTurnBattleStateHandler::OnEnter() {
  _levelData.BattleContext.RoundStarted();
  Hero().Data().NeedCheckMulti = true;
  Hero().ChangeState(CharacterState::TurnStart);
  // Subscribed before Act, which may itself set TurnEnd when the hero is unable to do anything.
  AtTurnEnd(Hero(), [this] { OnTurnEnd(); });
  Act(Hero());
}

void PlayerTurnBattleStateHandler::OnTurnEnd() {
  // A curse that bursts as its author dies can take the hero along, and a dead hero wins nothing.
  if (!AnyEnemyLives()) return HeroIsDown() ? CheckDeath() : _battleSystem.ChangeState(BattleState::AllEnemiesDefeated);
  _levelData.EnemiesManager.EnemyIndex = 0;
  _battleSystem.ChangeState(BattleState::EndCheckSkills);
}

void EnemyTurnBattleStateHandler::OnEnter() {
  const auto enemy = TurnCharacter();
  if (!enemy) return;
  AtTurnEnd(*enemy, [this] { OnTurnEnd(); });
  Act(*enemy);
  ++_levelData.EnemiesManager.EnemyIndex;
}

void EnemyTurnBattleStateHandler::OnTurnEnd() {
  if (HeroIsDown()) return CheckDeath();
  if (!AnyEnemyLives()) return _battleSystem.ChangeState(BattleState::AllEnemiesDefeated);
  // An enemy that cannot use skills goes straight to the next turn, and so misses the rage check
  // as well, which is reached only through EndCheckSkills.
  const bool goesOn = TurnCharacter()->StatusController().CanUseSkills();
  _battleSystem.ChangeState(goesOn ? BattleState::EndCheckSkills : BattleState::SelectTurnCharacter);
}

void EndCheckSkillsBattleHandlerState::OnEnter() {
  UseAbilitiesThen([this] { _battleSystem.ChangeState(BattleState::CheckRage); });
}

void RageBattleHandlerState::OnEnter() {
  const auto character = TurnCharacter();
  if (!Rages(*character)) return _battleSystem.ChangeState(BattleState::SelectTurnCharacter);
  character->Data().IsRage = true;
  AtTurnEnd(*character, [this] { OnRageEnd(); });
  character->ChangeState(CharacterState::Rage);
  _battleSystem.SendStata("rage", character->IsHero() ? "hero" : "enemy");
}

// A rage of 0.9 is not enough and 1 is. A full meter is kept, not spent, while the mechanic is
// closed or the character cannot move.
bool RageBattleHandlerState::Rages(const IBaseCharacterController& character) const {
  return character.GetStatValue(StatName::CurrentRage) >= 1 &&
         _levelData.LevelState.MechanicIsOpen(MechanicType::Rage) && !character.StatusController().CantMove();
}

void RageBattleHandlerState::OnRageEnd() {
  if (HeroIsDown()) return CheckDeath();
  const auto character = TurnCharacter();
  character->Data().IsRage = false;
  // Emptied only after the rage attack, so that the next check does not start another from the
  // same meter.
  character->StatsController().SetStat(StatName::CurrentRage, 0);
  _battleSystem.ChangeState(BattleState::SelectTurnCharacter);
}

}  // namespace bw::Game
