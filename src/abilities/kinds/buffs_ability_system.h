// The life of every buff: a request is rolled and becomes a buff, or stacks onto the one of its id. Each of the buff's
// triggers queues a use, which counts it down, until its count, a watched stat, a death or the end of the fight ends
// it.
#pragma once

#include "abilities/kinds/base_ability_system.h"

namespace bw::Game {

class BuffsAbilitySystem final : public BaseAbilitySystem {
 public:
  explicit BuffsAbilitySystem(const AbilityServices& services);

  void Check(const Combatant& character, AbilityTrigger trigger, const TriggerParam& param) override;
  void Use(const Combatant& character, const Ptr<BaseAbility>& ability, AbilityTrigger useAbilityTrigger) override;
  void BattleCompleted() override;
  // Ends the buffs that the character gave and those that it carries.
  void OnDeath(const Combatant& character);

 private:
  void OnRequest(const Ptr<ActiveBuff>& request);
  void AddBuff(const Ptr<ActiveBuff>& request);
  Ptr<ActiveBuff> Begin(const ActiveBuff& request, const BaseAbility& ability);
  bool Stack(ActiveBuff& buff, const BaseAbility& ability);
  void Active(const Ptr<ActiveBuff>& buff, const BaseAbility& requested);
  void WatchStat(const Ptr<ActiveBuff>& buff, const BaseAbility& ability);
  // A buff is ended once. `conditionCompleted` is true when it has run its course.
  void RemoveBuff(const Ptr<ActiveBuff>& buff, bool conditionCompleted);
  AbilityContext ContextOf(const Ptr<ActiveBuff>& buff, Ptr<BaseAbility> ability) const;
  // A copy, for walking while buffs end.
  std::vector<Ptr<ActiveBuff>> RunningBuffs() const;

  AbilityComponentHandler _activeComponentHandler, _disableComponentHandler, _useComponentHandler;
};

}  // namespace bw::Game
