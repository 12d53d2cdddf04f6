// Abilities that ride on a combatant's ordinary attacks: a cast effect when the attack starts, extra damage and buffs
// when it is reported. They run at once, inside the trigger, and know neither the queue nor use limits.
#pragma once

#include "abilities/kinds/base_ability_system.h"

namespace bw::Game {

class AttackAbilitySystem final : public BaseAbilitySystem {
 public:
  explicit AttackAbilitySystem(const AbilityServices& services);

  void Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam& param) override;
  // Shows the ability's permanent effect.
  void AbilityAdded(const Combatant& character, const Ptr<BaseAbility>& ability) override;
  void PreAttack(const Combatant& character);

 private:
  void HandleTrigger(const AbilityComponentHandler& pipeline, const Combatant& character, AbilityTrigger trigger,
                     const TriggerParam& param);

  AbilityComponentHandler _abilityAddComponentHandler, _checkComponentHandler, _preAttackComponentHandler;
};

}  // namespace bw::Game
