// Finds the visual effects that an ability or an upgrade can come to show, so that they are loaded before a fight needs
// them. It follows the buffs and shots that the ability names, each one once; names that nothing answers to are
// skipped.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "abilities/effects/vfx_data.h"

namespace bw::Game {

class AbilitiesSystem;
struct BaseAbility;
struct BaseAbilityComponent;

class AbilityEffects {
 public:
  static std::vector<VFXType> Of(const BaseAbility& ability, const AbilitiesSystem& registry);
  static std::vector<VFXType> Of(const BaseAbilityComponent& component, const AbilitiesSystem& registry);

 private:
  explicit AbilityEffects(const AbilitiesSystem& registry) : _registry(registry) {}

  void Collect(const BaseAbilityComponent& component);
  void Follow(const std::string& abilityId);
  void Add(std::initializer_list<VFXType> effects);

  const AbilitiesSystem& _registry;
  std::set<std::string> _visited;
  std::vector<VFXType> _effects;
};

}  // namespace bw::Game
