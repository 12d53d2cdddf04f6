// The bases of the systems that carry out a turn by reacting to the states of the character whose turn it is.
#pragma once

#include "abilities/characters/character_controller.h"
#include "run/scene/system.h"
#include "shell/logging/logger.h"
#include "shell/time/timer_util.h"

namespace bw::Game {

class PoolManager;
struct DamageData;

// Followers hear of a change in the order in which they were created, and depth first: when one changes a state in
// reply, all hear of that before the later ones hear of the first change.
class TurnFollower : public ISystem {
 protected:
  explicit TurnFollower(LevelData& levelData) : _levelData(levelData) {}

  void FollowTurns();
  virtual void OnStateChanged(CharacterState state) = 0;
  virtual void OnAttackStateChanged(AttackState state) = 0;

  bool IsMelee() const { return _currentCharacter->Data().AttackType == AttackType::Melee; }

  LevelData& _levelData;
  // Null between turns.
  Ptr<IBaseCharacterController> _currentCharacter;

 private:
  void OnTurnCharacterChanged(const Ptr<IBaseCharacterController>& character);

  Scope _turn{GetScope()};
};

// What ordinary, custom and rage attacks have in common: timers on battle time, hit requests, shots, and waiting for
// the damage rules to complete the attack.
class AttackPerformer : public TurnFollower {
 public:
  void OnUpdate() override;
  void Dispose() override;

 protected:
  using Targets = std::vector<Ptr<IBaseCharacterController>>;
  using TurnFollower::TurnFollower;

  // Empty when the attacker's opponent is dead.
  Targets LivingTargets(const Ptr<IBaseCharacterController>& attacker) const;
  // A weapon hit worth the attacker's Damage.
  static Ptr<DamageData> MakeHitRequest(const Ptr<IBaseCharacterController>& attacker, Targets targets);
  // Sends the request on its way aboard a projectile of the request's kind.
  void Launch(PoolManager& pools, const Ptr<DamageData>& request);
  void ShowSwing(const Ptr<IBaseCharacterController>& attacker, VFXType effect);
  // Seconds from the start of a melee attack to its hit.
  static float HitDelay(const IBaseCharacterController& attacker, CharacterTimings timing);

  // Calls `handler` once, when the current character's attack completes.
  void WhenCompleted(std::function<void(CharacterState)> handler);
  // Logs an error when the turn has gone from under an attack.
  bool HasCharacter(const Core::ILogger& logger) const;

  Core::TimerUtil _timer;

 private:
  Subscription _completion;
};

}  // namespace bw::Game
