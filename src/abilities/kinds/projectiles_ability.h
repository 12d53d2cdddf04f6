// Abilities that shoot. A combatant holds a trigger, which counts rounds or hits and names another ability: the shot.
// Each use runs on a copy of the shot with the shooter's upgrades.
#pragma once

#include "abilities/kinds/base_ability_system.h"

namespace bw::Game {

class ProjectilesAbility final : public BaseAbilitySystem {
 public:
  explicit ProjectilesAbility(const AbilityServices& services);

  void Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam& param) override;
  void Use(const Combatant& character, const Ptr<BaseAbility>& ability, AbilityTrigger useAbilityTrigger) override;

 private:
  // Null when the ability names no shot that exists.
  Ptr<BaseAbility> GetProjectile(const IBaseCharacterController& character, const BaseAbility& baseAbility) const;

  AbilityComponentHandler _useComponentHandler, _fakeProjectilesHandler;
};

}  // namespace bw::Game
