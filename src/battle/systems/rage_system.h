// Fills the rage meters of those who deal hits, and plays the rage attack when the battle machine calls for one. In a
// run that has not unlocked rage it does nothing.
#pragma once

#include "battle/systems/turn_follower.h"

namespace bw::Game {

struct DamageReceivedData;

class RageSystem final : public AttackPerformer {
 public:
  RageSystem(LevelData& levelData, PoolManager& poolManager, BaseCoreSceneBehaviour& scene);

 private:
  void Charge(const DamageReceivedData& hit);
  void OnStateChanged(CharacterState state) override;
  void OnAttackStateChanged(AttackState state) override;

  void MeleeRage(const Ptr<IBaseCharacterController>& attacker);
  Task<> AfterMeleeRage(Ptr<IBaseCharacterController> attacker, CharacterState nextState);
  void RangedRage(const Ptr<IBaseCharacterController>& attacker);
  void Shoot(const Ptr<IBaseCharacterController>& attacker);

  void StartSwingTimer(const Ptr<IBaseCharacterController>& attacker);
  static Ptr<DamageData> MakeRageRequest(const Ptr<IBaseCharacterController>& attacker, Targets targets);

  PoolManager& _poolManager;
  BaseCoreSceneBehaviour& _coreSceneBehaviour;
  Inject<Core::VibrationController> _vibrationController;
  Core::TypedLogger<RageSystem> _logger;
};

}  // namespace bw::Game
