/*
 * Charges the rage of whoever deals a hit, and runs the rage attack in the turn of the character
 * that enters the Rage state. That state leads to the Rage attack state, at once or after a dash,
 * and from there to a melee or a ranged attack. Both set timers for the swing and the hit, then
 * wait for the attacker's AttackCompleted to finish the turn. Melee damage goes straight to the
 * damage queue, while the ranged kind travels with a projectile.
 */
#include "battle/systems/rage_system.h"

#include "abilities/characters/character_animation.h"
#include "abilities/characters/character_sound.h"
#include "abilities/characters/character_stats.h"
#include "abilities/characters/character_view.h"
#include "battle/machine/rage_background.h"
#include "battle/systems/battle_time.h"
#include "run/level/core_constants.h"
#include "run/scene/base_core_scene_behaviour.h"
#include "run/views/background_parallax.h"
#include "shell/device/vibration_controller.h"

namespace bw::Game {

RageSystem::RageSystem(LevelData& levelData, PoolManager& poolManager, BaseCoreSceneBehaviour& scene)
    : AttackPerformer(levelData), _poolManager(poolManager), _coreSceneBehaviour(scene) {
  // Leaving here skips both subscriptions, so neither charging nor turns reach this system.
  if (!levelData.LevelState.MechanicIsOpen(MechanicType::Rage)) return;
  levelData.CombatData.DamageReceivedData.Added.Subscribe(*this, &RageSystem::Charge);
  FollowTurns();
}

void RageSystem::Charge(const DamageReceivedData& hit) {
  const float charge = hit.Author->GetStatValue(StatName::RageChargeAttack);
  if (charge > 0) hit.Author->StatsController().ApplyStat(StatName::CurrentRage, charge);
  // The entry is removed even when its author gains no charge.
  _levelData.CombatData.DamageReceivedData.Remove(hit);
}

void RageSystem::OnStateChanged(CharacterState state) {
  if (state != CharacterState::Rage) return;
  const auto character = _currentCharacter;
  _levelData.StatusesManager.StatusTasks.Add(
      {character, character->IsHero() ? ViewStatusType::Ultimate : ViewStatusType::Rage});
  // A melee enemy first dashes up to the hero, and the dash starts its attack.
  if (character->IsHero() || !IsMelee()) character->ChangeAttackState(AttackState::Rage);
}

void RageSystem::OnAttackStateChanged(AttackState state) {
  if (state != AttackState::Rage) return;
  const auto attacker = _currentCharacter;
  IsMelee() ? MeleeRage(attacker) : RangedRage(attacker);
}

void RageSystem::MeleeRage(const Ptr<IBaseCharacterController>& attacker) {
  attacker->ChangeAttackState(AttackState::Wait);
  const float speed = _levelData.TimeConfig.TimeMultiplier();
  if (attacker->IsHero()) {
    _coreSceneBehaviour.RageBackground()->Show(speed);
    attacker->AnimationController().UltimateAnimation();
  } else {
    _coreSceneBehaviour.RageBackground()->ShowForEnemy(speed);
    attacker->AnimationController().AttackAnimation();
  }
  StartSwingTimer(attacker);
  attacker->View()->SortingOrder.Set(CoreConstants::FightTurnSortingOrder);
  // The handler must be in place before the check for targets below, which may raise
  // AttackCompleted at once. Without it that completion would go unheard and the turn would not
  // end.
  WhenCompleted([=, this](CharacterState nextState) { AfterMeleeRage(attacker, nextState); });

  // The targets are fixed as the swing starts, but the request is built when the timer fires, so
  // it carries the attacker's damage at that moment.
  const Targets targets = LivingTargets(attacker);
  if (targets.empty()) return attacker->AttackCompleted(CharacterState::TurnEnd);
  const auto timing = attacker->IsHero() ? CharacterTimings::UltimateAttackDelay : CharacterTimings::AttackMeleeDelay;
  _timer.Start(HitDelay(*attacker, timing),
               [=, this] { _levelData.CombatData.DamageData.Add(MakeRageRequest(attacker, targets)); });
}

Task<> RageSystem::AfterMeleeRage(Ptr<IBaseCharacterController> attacker, CharacterState nextState) {
  // An enemy does not use this state here: CharactersMoveSystem reads it from the data once the
  // enemy has dashed home, so it must be stored before MoveBackward is set.
  attacker->Data().NextState = nextState;
  if (const auto& background = _coreSceneBehaviour.BackgroundParallax()) background->StrongShake();
  co_await BattleDelay(*this, _levelData,
                       attacker->IsHero() ? CoreConstants::UltCompleteDelay : CoreConstants::RageCompleteDelay);
  // The turn may have been cleared during the delay, and then nothing more is done to the
  // attacker.
  if (!HasCharacter(_logger)) co_return;

  attacker->AnimationController().IdleAnimation();
  if (attacker->IsHero()) {
    // The attack state is cleared first. If the next state were a melee attack, its dash would set
    // MoveForward at once, and a later None would overwrite that.
    attacker->ChangeAttackState(AttackState::None);
    attacker->ChangeState(nextState);
  } else {
    attacker->ChangeAttackState(AttackState::MoveBackward);
  }
}

void RageSystem::RangedRage(const Ptr<IBaseCharacterController>& attacker) {
  _coreSceneBehaviour.RageBackground()->ShowForEnemy(_levelData.TimeConfig.TimeMultiplier());
  attacker->ChangeState(CharacterState::Wait);
  // The state passed on completion is ignored: a ranged rage ends the turn in every case.
  WhenCompleted([attacker](CharacterState) {
    attacker->AnimationController().IdleAnimation();
    attacker->ChangeState(CharacterState::TurnEnd);
  });
  attacker->AnimationController().AttackAnimation();
  attacker->SoundController().PlayAttackSound();
  _timer.Start(attacker->View()->RangeAttackDelay, [=, this] { Shoot(attacker); });
  StartSwingTimer(attacker);
}

void RageSystem::Shoot(const Ptr<IBaseCharacterController>& attacker) {
  _vibrationController->Vibrate();
  // Unlike in a melee rage, the targets are looked up when the shot leaves, not when the animation
  // starts. Finding none completes the attack, so the handler set in RangedRage still ends the
  // turn.
  const Targets targets = LivingTargets(attacker);
  if (targets.empty()) return attacker->AttackCompleted(CharacterState::TurnEnd);
  Launch(_poolManager, MakeRageRequest(attacker, targets));
}

void RageSystem::StartSwingTimer(const Ptr<IBaseCharacterController>& attacker) {
  const VFXType effect = attacker->IsHero() ? VFXType::RageAttackHeroMelee : VFXType::RageAttackEnemyMelee;
  _timer.Start(attacker->GetTiming(CharacterTimings::UltimateVFX), [=, this] { ShowSwing(attacker, effect); });
}

Ptr<DamageData> RageSystem::MakeRageRequest(const Ptr<IBaseCharacterController>& attacker, Targets targets) {
  const auto request = MakeHitRequest(attacker, std::move(targets));
  // Replaces the ordinary projectile type set by MakeHitRequest. It has to happen before Launch,
  // which picks the projectile by this type.
  request->Type = attacker->Data().RageProjectileType;
  request->IsRage = attacker->Data().IsRage;
  return request;
}

}  // namespace bw::Game
