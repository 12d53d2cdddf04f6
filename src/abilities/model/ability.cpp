#include "abilities/model/ability.h"

#include "abilities/model/damage_components.h"

namespace bw::Game {

ElementalType AbilityEntity::GetElementType() const {
  const auto element = GetComponent<ElementalTypeComponent>();
  return element ? element->Type : ElementalType::None;
}

}  // namespace bw::Game
