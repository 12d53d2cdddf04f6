// Plays the special strike that an ability has armed on a melee character: in place, once, and with no rolls.
#pragma once

#include "battle/systems/turn_follower.h"

namespace bw::Game {

class CustomAttackSystem final : public AttackPerformer {
 public:
  explicit CustomAttackSystem(LevelData& levelData);

 private:
  void OnStateChanged(CharacterState state) override;
  void OnAttackStateChanged(AttackState state) override;

  Task<> Strike(Ptr<IBaseCharacterController> attacker, CustomAttackData strike);
  void WindUp(const Ptr<IBaseCharacterController>& attacker, const CustomAttackData& strike);
  Task<> Recover(Ptr<IBaseCharacterController> attacker, CharacterState nextState, float seconds);

  Core::TypedLogger<CustomAttackSystem> _logger;
};

}  // namespace bw::Game
