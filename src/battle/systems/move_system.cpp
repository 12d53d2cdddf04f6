/*
 * Drives a melee attack as a small state machine fed by two state changes of the character whose
 * turn it is. CheckState starts the dash forward, whose end sets the attack state that triggers
 * the strike; a later MoveBackward starts the dash home, whose end sets the next character state.
 * An engaged _homeX marks a dash in progress and keeps these nested changes from starting another.
 * A second, independent system passes changes of battle speed on to the combatants.
 */
#include "battle/systems/move_system.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_view.h"
#include "engine/async/wait.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"

namespace bw::Game {

CharactersMoveSystem::CharactersMoveSystem(LevelData& levelData) : TurnFollower(levelData) { FollowTurns(); }

void CharactersMoveSystem::OnStateChanged(CharacterState state) {
  CheckState(_currentCharacter->Data().AttackState.Value(), state);
}

void CharactersMoveSystem::OnAttackStateChanged(AttackState state) {
  CheckState(state, _currentCharacter->Data().CurrentState.Value());
}

void CharactersMoveSystem::CheckState(AttackState attackState, CharacterState state) {
  const auto character = _currentCharacter;
  // Any state that does not dash also forgets the old home, so the next dash records a new one.
  if (!Dashes(*character, state)) return _homeX.reset();

  const bool enemiesLeft = _levelData.EnemiesManager.HasAliveEnemies();
  if (!_homeX && enemiesLeft) {
    DashForward(character);
  } else if (!_homeX) {
    // With no enemy left before the dash begins, the turn ends on the spot.
    character->ChangeState(CharacterState::TurnEnd);
  } else if (attackState == AttackState::Attack && !enemiesLeft) {
    // The last enemy fell during the dash, so the attacker turns back; this change re-enters
    // CheckState, which then starts DashBack.
    character->ChangeAttackState(AttackState::MoveBackward);
  } else if (attackState == AttackState::MoveBackward && _wayBack.Done()) {
    _wayBack = DashBack(character);
  }
}

bool CharactersMoveSystem::Dashes(const IBaseCharacterController& character, CharacterState state) {
  return character.Data().AttackType == AttackType::Melee &&
         (state == CharacterState::Attack || (state == CharacterState::Rage && character.IsEnemy()));
}

Task<> CharactersMoveSystem::DashForward(Ptr<IBaseCharacterController> character) {
  LogStep(*character, "start move");
  // Home must be recorded before the attack state changes below. That change calls CheckState
  // again, and an empty _homeX would start a second dash.
  _homeX = character->View()->Transform().Position().x;
  const float targetX = _levelData.GetTargets(*character).at(0)->View()->MeleeDamagePoint->Position().x;
  character->ChangeAttackState(AttackState::MoveForward);
  LogStep(*character, "move forward");
  co_await Slide(character, targetX);
  LogStep(*character, "wait");
  // An attack state of Rage is what makes RageSystem begin an enemy's melee rage.
  const bool rages = character->Data().CurrentState.Value() == CharacterState::Rage;
  character->ChangeAttackState(rages ? AttackState::Rage : AttackState::Attack);
}

Task<> CharactersMoveSystem::DashBack(Ptr<IBaseCharacterController> character) {
  LogStep(*character, "move backward");
  co_await Slide(character, _homeX.value());
  LogStep(*character, "end move");
  character->View()->SortingOrder.Set(CoreConstants::FightSortingOrder);
  character->ChangeAttackState(AttackState::None);
  // Home is forgotten only after the attack state is None, since that change runs CheckState while
  // the character may still be in Attack, and would start a new dash. It is forgotten before the
  // next state is set, so that one may dash again.
  _homeX.reset();
  character->AnimationController().IdleAnimation();
  character->ChangeState(character->Data().NextState);
}

Task<> CharactersMoveSystem::Slide(Ptr<IBaseCharacterController> character, float targetX) {
  constexpr float Seconds = CoreConstants::BattleMeleeMoveAttackTime;
  const Ref<Node> node = character->View()->Transform();
  const Vec2 start = node->Position(), end{targetX, start.y};
  for (float elapsed = 0; elapsed < Seconds; elapsed += _levelData.TimeConfig.GetTimeDeltaWithoutMultiplier()) {
    node->SetPosition(Lerp(start, end, elapsed / Seconds));
    co_await NextFrame();
  }
  // The loop stops short of the end. A slide of 0.25 seconds with frames of 0.1 is drawn at 0, 0.1
  // and 0.2, which is 80% of the way; this covers the rest.
  node->SetPosition(end);
}

void CharactersMoveSystem::LogStep(const IBaseCharacterController& character, std::string_view step) const {
  _logger.Log("{0} {1}", character.View()->GetNode().Name(), step);
}

CharactersTimeSystem::CharactersTimeSystem(LevelData& levelData) : _levelData(levelData) {
  levelData.TimeConfig.TimeMultiplierChanged.Subscribe(*this, &CharactersTimeSystem::SetSpeed);
}

void CharactersTimeSystem::SetSpeed(float multiplier) {
  for (const auto& enemy : _levelData.EnemiesManager.Enemies) {
    if (enemy->View() && enemy->Data().IsActive()) enemy->SetTimeMultiplier(multiplier);
  }
  _levelData.LevelState.Character->SetTimeMultiplier(multiplier);
}

}  // namespace bw::Game
