// The ordinary attack: one system starts it, the other plays it and decides whether another follows.
#pragma once

#include "battle/systems/turn_follower.h"

namespace bw::Game {

// Sends a character that waits for its turn into its attack.
class CharactersTurnSystem final : public ISystem {
 public:
  explicit CharactersTurnSystem(LevelData& levelData) : _levelData(levelData) {}
  void OnUpdate() override;

 private:
  LevelData& _levelData;
};

// A ranged attacker shoots at once; a melee attacker strikes when its dash has brought it to its opponent.
class CharactersAttackSystem final : public AttackPerformer {
 public:
  CharactersAttackSystem(LevelData& levelData, PoolManager& poolManager);

 private:
  void OnStateChanged(CharacterState state) override;
  void OnAttackStateChanged(AttackState state) override;

  void MeleeAttack(const Ptr<IBaseCharacterController>& attacker);
  void Swing(const Ptr<IBaseCharacterController>& attacker);
  Task<> AfterMeleeAttack(Ptr<IBaseCharacterController> attacker, CharacterState nextState);

  void RangedAttack(const Ptr<IBaseCharacterController>& attacker);
  void Shoot(const Ptr<IBaseCharacterController>& attacker);
  void AfterRangedAttack(const Ptr<IBaseCharacterController>& attacker, CharacterState nextState);

  static Ptr<DamageData> MakeAttackRequest(const Ptr<IBaseCharacterController>& attacker, Targets targets);
  static void CompleteWithoutTarget(IBaseCharacterController& attacker);
  static bool AttacksAgain(const IBaseCharacterController& attacker);

  PoolManager& _poolManager;
  Inject<Core::VibrationController> _vibrationController;
  Core::TypedLogger<CharactersAttackSystem> _logger;
};

}  // namespace bw::Game
