// The uses of abilities that wait for their holder's turn. They start in order; one with a duration holds the others
// back until its time has run out. It also remembers what has been used in this phase and in this fight.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "abilities/kinds/base_ability_system.h"

namespace bw::Game {

struct UseAbility {
  enum class Phase { Queued, TimerInProcess, NeedDeactivate };

  const Ptr<BaseAbility>& Used() const { return SubAbility ? SubAbility : Ability; }

  // The one that answered the trigger, and the one that is used on its behalf, if any.
  Ptr<BaseAbility> Ability, SubAbility;
  BaseAbilitySystem* System = nullptr;
  Combatant Character;
  AbilityTrigger Trigger = AbilityTrigger::None;
  Phase State = Phase::Queued;
  // Seconds of battle time left.
  float Duration = 0;
};

class AbilityQueue {
 public:
  using Uses = std::vector<Ptr<UseAbility>>;

  explicit AbilityQueue(const Core::ILogger& logger) : _logger(logger) {}

  void Add(UseAbility use) { _needUseAbilities.push_back(Make<UseAbility>(std::move(use))); }
  bool IsQueued(const std::string& id, const Combatant& character) const;
  bool WasUsed(const std::string& id, const Combatant& character) const;
  // The count is shared by everyone who holds the ability.
  bool UseLimit(const BaseAbility& ability) const;

  // One frame of that character's phase. True once it has nothing left, which is never in a frame that started a use.
  bool Play(const Combatant& character, float deltaTime);

  void DropWaiting() { _needUseAbilities.clear(); }
  void EndPhase() { _usedSkills.clear(); }
  void EndBattle() { _usedAbilitiesCount.clear(); }

  const Uses& Waiting() const { return _needUseAbilities; }
  const Uses& Used() const { return _usedSkills; }

 private:
  Ptr<UseAbility> TimedUse() const;
  void ActivateAbility(const Ptr<UseAbility>& use);

  const Core::ILogger& _logger;
  Uses _needUseAbilities, _usedSkills;
  std::map<std::string, int> _usedAbilitiesCount;
};

}  // namespace bw::Game
