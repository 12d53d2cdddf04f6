// Abilities that add buffs, heal their holder or change its stats when their trigger fires and the condition that goes
// with that trigger holds.
#pragma once

#include <string_view>

#include "abilities/kinds/base_ability_system.h"

namespace bw::Game {

struct ICharacterData;

class SimpleAbilitySystem final : public BaseAbilitySystem {
 public:
  explicit SimpleAbilitySystem(const AbilityServices& services);

  void Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam& param) override;
  void Use(const Combatant& character, const Ptr<BaseAbility>& ability, AbilityTrigger useAbilityTrigger) override;

 private:
  struct Verdict {
    bool Holds = true;
    // Of the condition that was asked, if any.
    std::string_view Name{};
    bool IgnoresLimits = false;
  };

  Verdict CheckSpecialAbilityConditions(const ICharacterData& holder, AbilityTrigger trigger, const TriggerParam& param,
                                        const BaseAbility& held) const;
  bool PassesEnemiesFilter(const BaseAbility& ability) const;

  AbilityComponentHandler _useComponentHandler;
};

}  // namespace bw::Game
