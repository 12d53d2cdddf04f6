/*
 * Changes a combatant's abilities and the modifiers stored per tag, and keeps the two in step
 * whichever arrives first: AddAbility applies modifiers that are already stored, and AddModifier
 * reaches an ability that is already held.
 */
#include "abilities/characters/character_abilities.h"

#include "abilities/characters/character_controller.h"
#include "abilities/model/ability.h"
#include "engine/core/log.h"

namespace bw::Game {

void CharacterAbilitiesController::AddAbility(Ptr<BaseAbility> ability) {
  ICharacterData& data = _character.Data();
  if (data.Abilities.contains(ability->Id)) return Log::Error("This ability already exists " + ability->Id);

  // The loop walks a copy, because erasing from the map being walked would break the iteration.
  // Adding level 3 drops a held level 1 or 2 of the same tag; a held level 3 or 4 stays.
  for (const auto& [id, held] : OrderedMap(data.Abilities)) {
    if (held->Tag == ability->Tag && held->Level < ability->Level) data.Abilities.erase(id);
  }
  if (const auto* modifiers = data.GetAbilityModifiers(ability->Tag)) {
    for (const IModifier& modifier : *modifiers) {
      if (const auto component = ability->Components.Find(modifier.TargetComponent->Kind()))
        component->ApplyModifier(modifier);
    }
  }
  data.Abilities.Add(ability->Id, ability);
}

void CharacterAbilitiesController::AddModifier(const std::string& tag, const BaseModifier& modifier) {
  ICharacterData& data = _character.Data();
  // Stored before the early return, so that AddAbility finds it if an ability of this tag comes
  // later.
  data.AbilitiesModifiers[tag].push_back(modifier);

  const auto held = std::ranges::find_if(data.Abilities, [&](const auto& entry) { return entry.second->Tag == tag; });
  if (held == data.Abilities.end()) return;
  BaseAbility& ability = *held->second;
  if (const auto component = ability.Components.Find(modifier.TargetComponent->Kind())) {
    component->ApplyModifier(modifier);
  } else {
    ability.AddComponent(modifier.TargetComponent);
  }
}

void CharacterAbilitiesController::RemoveAbility(const std::string& abilityId) {
  _character.Data().Abilities.erase(abilityId);
}

}  // namespace bw::Game
