/*
 * Reads an ability's element, shot count and shot duration from its components; an ability without
 * the matching component has no element, fires one shot and holds the turn for zero seconds.
 */
#include "abilities/model/ability.h"

#include "abilities/model/damage_components.h"

namespace bw::Game {

ElementalType AbilityEntity::GetElementType() const {
  const auto element = GetComponent<ElementalTypeComponent>();
  return element ? element->Type : ElementalType::None;
}

int AbilityEntity::ShotCount() const {
  const auto count = GetComponent<ProjectileCountComponent>();
  return count ? count->Count() : 1;
}

float AbilityEntity::ShotDuration() const {
  const auto duration = GetComponent<DurationComponent>();
  return duration ? duration->Duration : 0;
}

}  // namespace bw::Game
