// One kind of ability. The runtime tells every kind of every trigger; the kind decides which of its abilities answer,
// and either runs them at once or asks the runtime to queue a use, which comes back as a call of `Use`.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "abilities/kinds/ability_pipeline.h"
#include "engine/core/ordered_map.h"
#include "run/scene/system.h"
#include "shell/time/timer_util.h"

namespace bw::Game {

struct DamageData;

using Combatant = Ptr<IBaseCharacterController>;
using AbilityTable = OrderedMap<std::string, Ptr<BaseAbility>>;
// What a trigger carries: an attack's targets, the hit that an enemy took, or nothing.
using TriggerParam = std::variant<std::monostate, std::vector<Combatant>, Ptr<DamageData>>;

class BaseAbilitySystem : public ISystem {
 public:
  virtual void Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam& param) = 0;
  virtual void Use(const Combatant& /*character*/, const Ptr<BaseAbility>& /*ability*/,
                   AbilityTrigger /*useAbilityTrigger*/) {}
  // Of every ability that anybody gains, whatever its kind.
  virtual void AbilityAdded(const Combatant& /*character*/, const Ptr<BaseAbility>& /*ability*/) {}
  virtual void BattleCompleted() {}

  void OnUpdate() override;
  void Dispose() override;

 protected:
  BaseAbilitySystem(AbilityType type, const AbilityServices& services);

  // The configuration's own objects, which are never changed.
  const std::vector<Ptr<BaseAbility>>& AbilitiesByTrigger(AbilityTrigger trigger) const;
  // A copy for one use, with the upgrades that `character` has for its line. Null when the kind has no such ability.
  Ptr<BaseAbility> UpgradedCopy(const std::string& id, const IBaseCharacterController& character) const;
  // The character's own instance, or null.
  static Ptr<BaseAbility> HeldBy(const IBaseCharacterController& character, const std::string& id);

  const AbilityServices& _services;
  // Counts battle time.
  Core::TimerUtil _timerUtil;

 private:
  AbilityTable _abilities;
  std::map<AbilityTrigger, std::vector<Ptr<BaseAbility>>> _abilitiesByTrigger;
};

}  // namespace bw::Game
