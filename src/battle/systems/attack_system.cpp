/*
 * Carries out the plain attacks of whoever has the turn. The turn system changes WaitTurn into an
 * attack state; the attack system reacts to that, plays the swing or shot, and hands a damage
 * request on after a delay. The completion callback then either starts another attack or lets the
 * turn move on. IsCombo, IsCounter and AttackCount in the character's data carry the decision from
 * one attack to the next.
 */
#include "battle/systems/attack_system.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_sound.h"
#include "abilities/characters/character_view.h"
#include "battle/systems/battle_time.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"
#include "shell/device/vibration_controller.h"

namespace bw::Game {

void CharactersTurnSystem::OnUpdate() {
  const auto character = _levelData.LevelState.TurnCharacter.Value();
  if (!character || character->Data().CurrentState.Value() != CharacterState::WaitTurn) return;
  const ICharacterData& data = character->Data();
  // Custom attack data counts only for a melee character; a ranged one that has it still makes the
  // plain attack.
  const bool isArmed = data.CustomAttackData && data.AttackType == AttackType::Melee;
  character->ChangeState(isArmed ? CharacterState::CustomAttack : CharacterState::Attack);
}

CharactersAttackSystem::CharactersAttackSystem(LevelData& levelData, PoolManager& poolManager)
    : AttackPerformer(levelData), _poolManager(poolManager) {
  FollowTurns();
}

// A ranged attacker fires as soon as it enters Attack. A melee attacker does not begin here, and
// swings only when its attack state is set to Attack.
void CharactersAttackSystem::OnStateChanged(CharacterState state) {
  if (state == CharacterState::Attack && !IsMelee()) _currentCharacter->ChangeAttackState(AttackState::Attack);
}

void CharactersAttackSystem::OnAttackStateChanged(AttackState state) {
  if (state != AttackState::Attack) return;
  // A copy, because the callbacks below outlast this call and must keep to the character that
  // began the attack.
  const auto attacker = _currentCharacter;
  IsMelee() ? MeleeAttack(attacker) : RangedAttack(attacker);
}

void CharactersAttackSystem::MeleeAttack(const Ptr<IBaseCharacterController>& attacker) {
  attacker->ChangeAttackState(AttackState::Wait);
  Swing(attacker);
  _levelData.BattleContext.StartAttack(attacker);
  if (!attacker->Data().IsCombo) attacker->View()->SortingOrder.Set(CoreConstants::FightTurnSortingOrder);
  // Registered before the targets are looked up, since with none left the attack is completed in
  // this same call.
  WhenCompleted([=, this](CharacterState nextState) { AfterMeleeAttack(attacker, nextState); });

  const Targets targets = LivingTargets(attacker);
  if (targets.empty()) return CompleteWithoutTarget(*attacker);
  // The damage goes to the targets found as the swing began, while OnAttack is given those found
  // at the moment of the hit.
  _timer.Start(HitDelay(*attacker, CharacterTimings::AttackMeleeDelay), [=, this] {
    _levelData.CombatData.DamageData.Add(MakeAttackRequest(attacker, targets));
    _levelData.BattleContext.OnAttack(attacker, _levelData.GetTargets(*attacker));
  });
}

void CharactersAttackSystem::Swing(const Ptr<IBaseCharacterController>& attacker) {
  const bool isCustom = attacker->Data().CustomAttackKey != AnimationKey::None;
  const AnimationKey key = isCustom ? attacker->Data().CustomAttackKey : AnimationKey::Attack;
  attacker->AnimationController().CustomAnimation(key);
  _timer.Start(attacker->GetTiming(isCustom ? CharacterTimings::OldAttack : CharacterTimings::AttackVFX), [=, this] {
    // Looked up when the timer fires, for the animation started above. An animation without an
    // effect of its own gets the common slash.
    const VFXType slash = attacker->AnimationController().GetVfxForLastAnimation(key);
    ShowSwing(attacker, slash == VFXType::None ? VFXType::MeleeAttack : slash);
  });
}

// The attacker is taken by value: the coroutine outlives its caller across the wait, and `data`
// refers into the character.
Task<> CharactersAttackSystem::AfterMeleeAttack(Ptr<IBaseCharacterController> attacker, CharacterState nextState) {
  constexpr float FollowThroughSeconds = 0.1f;
  ICharacterData& data = attacker->Data();
  data.NextState = nextState;
  co_await BattleDelay(*this, _levelData, FollowThroughSeconds);
  // A swing at an opponent who was dead already is outrun by the dash back, which has ended the turn by now.
  if (data.CurrentState.Value() != CharacterState::Attack || !HasCharacter(_logger)) co_return;

  attacker->AnimationController().IdleAnimation();
  ++data.AttackCount;
  // A repeated swing sets both states, as Attack alone does not start a melee attack. Otherwise
  // the attacker dashes back, with NextState already stored for what follows.
  if (AttacksAgain(*attacker)) {
    attacker->ChangeState(CharacterState::Attack);
    attacker->ChangeAttackState(AttackState::Attack);
  } else {
    attacker->ChangeAttackState(AttackState::MoveBackward);
  }
  data.IsCounter = false;
}

void CharactersAttackSystem::RangedAttack(const Ptr<IBaseCharacterController>& attacker) {
  _logger.Log("{0} is attacking.", attacker->View()->GetNode().Name());
  // Takes the attacker out of Attack while the shot is under way; AfterRangedAttack puts it back
  // or moves it on.
  attacker->ChangeState(CharacterState::Wait);
  WhenCompleted([=, this](CharacterState nextState) { AfterRangedAttack(attacker, nextState); });
  attacker->AnimationController().AttackAnimation();
  attacker->SoundController().PlayAttackSound();
  _levelData.BattleContext.StartAttack(attacker);
  _timer.Start(attacker->View()->RangeAttackDelay, [=, this] { Shoot(attacker); });
}

void CharactersAttackSystem::Shoot(const Ptr<IBaseCharacterController>& attacker) {
  _vibrationController->Vibrate();
  // Looked up only after the draw delay, so an opponent who died meanwhile is not shot at.
  const Targets targets = LivingTargets(attacker);
  if (targets.empty()) return CompleteWithoutTarget(*attacker);
  Launch(_poolManager, MakeAttackRequest(attacker, targets));
}

void CharactersAttackSystem::AfterRangedAttack(const Ptr<IBaseCharacterController>& attacker,
                                               CharacterState nextState) {
  ICharacterData& data = attacker->Data();
  _levelData.BattleContext.OnAttack(attacker, _levelData.GetTargets(*attacker));
  attacker->AnimationController().IdleAnimation();
  data.IsCounter = false;

  // The shot before a combo shot is not counted, so the pair is one of the turn's attacks.
  if (data.IsCombo) {
    _levelData.StatusesManager.StatusTasks.Add({attacker, ViewStatusType::Combo});
  } else {
    ++data.AttackCount;
  }
  // Comes last, because a change to Attack leads to the next shot, which needs the count and the
  // flags settled.
  attacker->ChangeState(AttacksAgain(*attacker) ? CharacterState::Attack : nextState);
}

Ptr<DamageData> CharactersAttackSystem::MakeAttackRequest(const Ptr<IBaseCharacterController>& attacker,
                                                          Targets targets) {
  const auto request = MakeHitRequest(attacker, std::move(targets));
  request->AfterHitVFX = attacker->Data().AfterHitVfx;
  return request;
}

void CharactersAttackSystem::CompleteWithoutTarget(IBaseCharacterController& attacker) {
  // With the combo cleared, only the attack count can still call for another attack.
  attacker.Data().IsCombo = false;
  attacker.AttackCompleted(CharacterState::TurnEnd);
}

// One who is killed in the middle of a turn stops: nothing would ever clear its combo.
bool CharactersAttackSystem::AttacksAgain(const IBaseCharacterController& attacker) {
  // With an AttackCount stat of 2, the first counted attack leaves 2 > 1 and another follows;
  // after the second, 2 > 2 fails. A combo grants one more whatever the count.
  const ICharacterData& data = attacker.Data();
  return !data.Died &&
         (data.IsCombo || attacker.GetStatValue(StatName::AttackCount) > static_cast<float>(data.AttackCount));
}

}  // namespace bw::Game
