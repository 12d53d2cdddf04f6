/*
 * Holds what the kinds of ability share: an index of one type's configured abilities by trigger,
 * look-ups for a character's instance or a fresh upgraded copy, and timers run on battle time. The
 * constructor builds the index once and nests the system's scope in the runtime's; Dispose stops
 * the timers before it ends that scope.
 */
#include "abilities/kinds/base_ability_system.h"

#include "abilities/characters/character_controller.h"
#include "abilities/model/ability.h"
#include "abilities/runtime/abilities_system.h"
#include "engine/json/deep_copy.h"
#include "run/level/level_data.h"
#include "shell/util/collections.h"

namespace bw::Game {

BaseAbilitySystem::BaseAbilitySystem(AbilityType type, const AbilityServices& services) : _services(services) {
  GetScope().NestIn(services.Runtime);
  if (const AbilityTable* abilities = services.Runtime.AbilitiesByType().Find(type)) _abilities = *abilities;
  for (const auto& [id, ability] : _abilities) {
    // An ability that names a trigger twice is listed once, so one trigger does not run it twice.
    for (const AbilityTrigger trigger : ability->Triggers)
      Core::ListExtensions::AddIfNotContains(_abilitiesByTrigger[trigger], ability);
  }
}

void BaseAbilitySystem::OnUpdate() { _timerUtil.Update(_services.Level.TimeConfig.GetTimeDelta()); }

void BaseAbilitySystem::Dispose() {
  _timerUtil.StopAll();
  GetScope().End();
}

const std::vector<Ptr<BaseAbility>>& BaseAbilitySystem::AbilitiesByTrigger(AbilityTrigger trigger) const {
  // Static, because a reference to it is returned.
  static const std::vector<Ptr<BaseAbility>> none;
  const auto found = _abilitiesByTrigger.find(trigger);
  return found == _abilitiesByTrigger.end() ? none : found->second;
}

Ptr<BaseAbility> BaseAbilitySystem::UpgradedCopy(const std::string& id,
                                                 const IBaseCharacterController& character) const {
  const Ptr<BaseAbility>* configured = _abilities.Find(id);
  if (!configured) return nullptr;
  // The modifiers are written into the copy; without it they would pile up in the shared
  // configuration with each call.
  const Ptr<BaseAbility> copy = DeepCopy(*configured);
  AbilitiesSystem::AddTempModifiers(character, *copy);
  return copy;
}

Ptr<BaseAbility> BaseAbilitySystem::HeldBy(const IBaseCharacterController& character, const std::string& id) {
  const Ptr<BaseAbility>* held = character.Data().Abilities.Find(id);
  return held ? *held : nullptr;
}

}  // namespace bw::Game
