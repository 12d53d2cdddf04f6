/*
 * Gathers effects by a depth-first walk: Collect takes those of one component, and Follow goes on
 * to the abilities that the component names. Each call of Of starts a search with its own visited
 * set and result list.
 */
#include "abilities/runtime/ability_effects.h"

#include "abilities/model/ability.h"
#include "abilities/model/ability_components.h"
#include "abilities/runtime/abilities_system.h"
#include "shell/util/collections.h"

namespace bw::Game {

// The starting ability is not marked as visited. If A names B and B names A, A is walked once more
// and the search then stops at B; Add drops the repeated effects.
std::vector<VFXType> AbilityEffects::Of(const BaseAbility& ability, const AbilitiesSystem& registry) {
  AbilityEffects search(registry);
  for (const auto& component : ability.Components) search.Collect(*component);
  return search._effects;
}

std::vector<VFXType> AbilityEffects::Of(const BaseAbilityComponent& component, const AbilitiesSystem& registry) {
  AbilityEffects search(registry);
  search.Collect(component);
  return search._effects;
}

void AbilityEffects::Collect(const BaseAbilityComponent& component) {
  if (const auto* effect = dynamic_cast<const IVfxComponent*>(&component)) {
    Add({effect->Type});
  } else if (const auto* shot = dynamic_cast<const ProjectileComponent*>(&component)) {
    Add({shot->CastVfx, shot->HitVFX});
  } else if (const auto* custom = dynamic_cast<const CustomAttackComponent*>(&component)) {
    const CustomAttackData& strike = custom->CustomAttackData;
    Add({strike.HitAttackVfx, strike.SlashVfx, strike.PreAttackVfx});
  }
  // Outside the chain above, because a component with effects of its own may also name abilities.
  for (const std::string& id : AbilitiesNamedBy(component)) Follow(id);
}

void AbilityEffects::Follow(const std::string& abilityId) {
  const auto ability = _registry.GetAbility(abilityId);
  // A failed insert means that the id was followed before, which ends loops between abilities that
  // name each other.
  if (!ability || !_visited.insert(abilityId).second) return;
  for (const auto& component : ability->Components) Collect(*component);
}

void AbilityEffects::Add(std::initializer_list<VFXType> effects) {
  for (const VFXType effect : effects) {
    if (effect != VFXType::None) Core::ListExtensions::AddIfNotContains(_effects, effect);
  }
}

}  // namespace bw::Game
