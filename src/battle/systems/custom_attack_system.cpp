/*
 * Plays an armed strike as a chain of timers and callbacks driven by the character's states. The
 * CustomAttack state switches the attack state to Custom, which starts the strike for a melee
 * character. The wind-up and the damage request then follow on timers, and once DamageSystem has
 * completed the attack, Recover disarms the character and passes it on to its next state.
 */
#include "battle/systems/custom_attack_system.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_view.h"
#include "battle/systems/battle_time.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"

namespace bw::Game {

CustomAttackSystem::CustomAttackSystem(LevelData& levelData) : AttackPerformer(levelData) { FollowTurns(); }

void CustomAttackSystem::OnStateChanged(CharacterState state) {
  if (state == CharacterState::CustomAttack) _currentCharacter->ChangeAttackState(AttackState::Custom);
}

void CustomAttackSystem::OnAttackStateChanged(AttackState state) {
  if (state == AttackState::Custom && IsMelee())
    Strike(_currentCharacter, _currentCharacter->Data().CustomAttackData.value());
}

// The strike is taken by value because Recover resets the character's own copy, while the timers
// and callbacks keep using theirs.
Task<> CustomAttackSystem::Strike(Ptr<IBaseCharacterController> attacker, CustomAttackData strike) {
  attacker->ChangeAttackState(AttackState::Wait);
  attacker->AnimationController().CustomAnimation(strike.AnimationKey);
  const float speed = co_await RunningSpeed(*this, _levelData);
  // Both delays are divided by this one reading of the speed, so the wind-up and the blow keep
  // their proportion even if the speed changes in between.
  _timer.Start(strike.PreAttackVfxDelay / speed, [=, this] { WindUp(attacker, strike); });
  attacker->View()->SortingOrder.Set(CoreConstants::FightTurnSortingOrder);
  // Registered before the targets are checked, because an attack without targets completes right
  // there and has to reach Recover too.
  WhenCompleted([=, this](CharacterState nextState) { Recover(attacker, nextState, strike.CompleteAttackDelay); });

  const Targets targets = LivingTargets(attacker);
  if (targets.empty()) co_return attacker->AttackCompleted(CharacterState::TurnEnd);
  _timer.Start(strike.AttackDelay / speed, [=, this] {
    const auto request = MakeHitRequest(attacker, targets);
    request->IsCustom = true;
    request->AttackDamage *= strike.DamageMultiply;
    request->AfterHitVFX = strike.HitAttackVfx;
    _levelData.CombatData.DamageData.Add(request);
  });
}

void CustomAttackSystem::WindUp(const Ptr<IBaseCharacterController>& attacker, const CustomAttackData& strike) {
  if (const Ptr<VfxData>& effect = strike.PreAttackVfxData) {
    _levelData.VFXManager.AddVFX({.Type = effect->Type,
                                  .BaseCharacter = attacker,
                                  .Transform = effect->Transform,
                                  .Bone = effect->Bone,
                                  .UseOnlyPos = effect->UseOnlyPos});
  }
  ShowSwing(attacker, strike.SlashVfx);
}

Task<> CustomAttackSystem::Recover(Ptr<IBaseCharacterController> attacker, CharacterState nextState, float seconds) {
  attacker->Data().NextState = nextState;
  co_await BattleDelay(*this, _levelData, seconds);
  if (!HasCharacter(_logger)) co_return;
  attacker->AnimationController().IdleAnimation();
  // Disarmed before the states change, so that nothing started by the next state finds this strike
  // still waiting.
  attacker->Data().CustomAttackData.reset();
  attacker->ChangeAttackState(AttackState::None);
  attacker->ChangeState(nextState);
}

}  // namespace bw::Game
