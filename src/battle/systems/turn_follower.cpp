/*
 * Gives battle systems a view of the current turn: they hear the state changes of the character
 * whose turn it is and of no other. On top of that it offers attackers shared steps for choosing
 * targets, building a hit request, launching a projectile and waiting for completion. Delayed
 * steps run on one set of timers, advanced by OnUpdate and stopped on disposal.
 */
#include "battle/systems/turn_follower.h"

#include "abilities/characters/character_sound.h"
#include "abilities/characters/character_view.h"
#include "abilities/effects/pool_manager.h"
#include "abilities/effects/projectile.h"
#include "run/level/core_constants.h"
#include "run/level/level_data.h"

namespace bw::Game {

void TurnFollower::FollowTurns() {
  _levelData.LevelState.TurnCharacter.Subscribe(*this, &TurnFollower::OnTurnCharacterChanged);
}

void TurnFollower::OnTurnCharacterChanged(const Ptr<IBaseCharacterController>& character) {
  // The previous character's subscriptions go first, so its later changes no longer reach this
  // system. A null character then leaves the system idle until the next turn.
  _turn.Clear();
  _currentCharacter = character;
  if (!character) return;
  character->Data().CurrentState.Subscribe(_turn, [this](CharacterState state) { OnStateChanged(state); });
  character->Data().AttackState.Subscribe(_turn, [this](AttackState state) { OnAttackStateChanged(state); });
}

void AttackPerformer::OnUpdate() { _timer.Update(_levelData.TimeConfig.GetTimeDelta()); }

void AttackPerformer::Dispose() {
  // Pending timers hold callbacks into this object, so they are stopped before the rest is torn
  // down.
  _timer.StopAll();
  TurnFollower::Dispose();
}

AttackPerformer::Targets AttackPerformer::LivingTargets(const Ptr<IBaseCharacterController>& attacker) const {
  const Targets targets = _levelData.GetTargets(*attacker);
  // All or nothing: three targets with one null among them give an empty list, not the other two.
  // Callers take an empty list as the end of the attack.
  return std::ranges::all_of(targets, [](const auto& target) { return target != nullptr; }) ? targets : Targets{};
}

Ptr<DamageData> AttackPerformer::MakeHitRequest(const Ptr<IBaseCharacterController>& attacker, Targets targets) {
  constexpr int ShotSpeed = 6000;
  ICharacterData& data = attacker->Data();
  // Starts a new count for this attack: how many targets it has, and none hit so far.
  data.NeedAttack = static_cast<int>(targets.size());
  data.Attacked = 0;

  const auto request = Make<DamageData>();
  request->Author = attacker;
  request->Type = data.ProjectileType;
  request->IsCharacter = true;
  request->AttackDamage = attacker->GetStatValue(StatName::Damage);
  request->Speed = ShotSpeed;
  // Shots fly level: a target at (300, 90) and an attack point at height 40 give the position
  // (300, 40). Positions are stored in the order of the targets, and are read before the list is
  // moved into the request.
  const float shotHeight = attacker->View()->RangeAttackTransform->Position().y;
  for (const auto& target : targets)
    request->TargetsPos.push_back({target->View()->TargetObject->Position().x, shotHeight});
  request->Targets = std::move(targets);
  request->SetDamageTarget();
  return request;
}

void AttackPerformer::Launch(PoolManager& pools, const Ptr<DamageData>& request) {
  BaseProjectile* const shot = pools.GetProjectile(request->Type);
  // Without a projectile to carry it, the shot misses, and the turn goes on.
  if (!shot) return request->Author->AttackCompleted(CharacterState::TurnEnd);
  BaseProjectile& projectile = *shot;
  projectile.Launch(request);

  // The projectile joins a list only after it has its request, because the projectile systems read
  // the DamageData of every listed one.
  ProjectilesManager& inFlight = _levelData.ProjectilesManager;
  (request->Author->IsHero() ? inFlight.CharacterProjectiles : inFlight.EnemiesProjectiles).push_back(projectile);
}

void AttackPerformer::ShowSwing(const Ptr<IBaseCharacterController>& attacker, VFXType effect) {
  attacker->SoundController().PlayAttackSound();
  _levelData.VFXManager.AddVFX(
      {.Type = effect, .BaseCharacter = attacker, .Bone = CharacterBones::Attack, .NeedFlip = attacker->IsEnemy()});
}

float AttackPerformer::HitDelay(const IBaseCharacterController& attacker, CharacterTimings timing) {
  const float seconds = attacker.GetTiming(timing);
  // A timing of exactly zero means the character has none of its own, and the common delay is
  // used.
  return seconds == 0 ? CoreConstants::MeleeAttackDamageDelay : seconds;
}

void AttackPerformer::WhenCompleted(std::function<void(CharacterState)> handler) {
  // Only one completion handler is held at a time; a new one replaces the old.
  _completion.Dispose();
  _completion = _currentCharacter->AttackCompleted.Subscribe(*this, [this, handler](CharacterState state) {
    // The handler runs once. It is unsubscribed before the call, because the handler may start
    // another attack whose own subscription would otherwise be disposed of here.
    _completion.Dispose();
    handler(state);
  });
}

bool AttackPerformer::HasCharacter(const Core::ILogger& logger) const {
  if (!_currentCharacter) logger.LogError("Character proebalse, davai statu smotret");
  return _currentCharacter != nullptr;
}

}  // namespace bw::Game
